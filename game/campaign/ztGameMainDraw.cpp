// The drawing helpers of the campaign screen: pictures, buttons and texts that leave out what the game
// folder lacks (reported once), fonts, lines and circles, and map points.
#include "game/campaign/ztGameMain.h"

#include "common/Numbers.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"
#include "platform/ErrorReporter.h"
#include "platform/ICanvas.h"
#include "platform/PictureList.h"

namespace zt {

void TGameMain::ReportOnce(const std::string& Text) {
    if (drawReported_.insert(Text).second) {
        parts_.Errors.Report(Text);
    }
}

ICanvas& TGameMain::Canvas() const {
    return parts_.Canvas;
}

void TGameMain::Place(std::string_view Picture, int32_t X, int32_t Y) {
    Guard([&] { parts_.DXImageListMG.Find(Picture).Draw(Canvas(), X, Y, 0); });
}

void TGameMain::Centre(std::string_view Picture, int32_t X, int32_t Y, int32_t Width, int32_t Height) {
    Guard([&] { DrawImage(Canvas(), parts_.DXImageListMG, Picture, X, Y, Width, Height, 0, 255); });
}

void TGameMain::DrawButtons(std::initializer_list<std::string_view> Names) {
    for (std::string_view name : Names) {
        Guard([&] { ButtonByName(name).Draw(); });
    }
}

void TGameMain::SetAlpha(std::string_view Button, bool Enabled) {
    ButtonByName(Button).Alpha = Enabled ? 255 : 100;
}

void TGameMain::SetFont(int Size, int32_t Color, bool Bold, bool Underline) {
    ICanvas& canvas = Canvas();
    canvas.brush.style = BrushStyle::Clear;
    canvas.font.name = "Arial";
    canvas.font.size = Size;
    canvas.font.color = Color;
    canvas.font.bold = Bold;
    canvas.font.underline = Underline;
}

void TGameMain::Write(int32_t X, int32_t Y, const std::string& Text) {
    Canvas().TextOut(X, Y, Text);
}

void TGameMain::Line(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    Canvas().MoveTo(X1, Y1);
    Canvas().LineTo(X2, Y2);
}

void TGameMain::Circle(int32_t X, int32_t Y, int32_t Radius) {
    Canvas().Ellipse(SaturateToInt32(int64_t{X} - Radius), SaturateToInt32(int64_t{Y} - Radius),
                     SaturateToInt32(int64_t{X} + Radius), SaturateToInt32(int64_t{Y} + Radius));
}

int32_t TGameMain::MapXOf(int32_t X) const {
    return SaturateToInt32(int64_t{X} + MapX);
}

int32_t TGameMain::MapYOf(int32_t Y) const {
    return SaturateToInt32(int64_t{Y} + MapY);
}

bool TGameMain::Destination(const TFleet& Fleet, int32_t& X, int32_t& Y) const {
    if (!Fleet.DSystem.empty()) {
        const TLocation& target = LocationByName(Fleet.DSystem);
        X = target.X;
        Y = target.Y;
        return true;
    }
    X = Fleet.DX;
    Y = Fleet.DY;
    return Fleet.DX > -1 && Fleet.DY > -1;
}

} // namespace zt
