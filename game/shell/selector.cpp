#include "game/shell/selector.h"

#include "common/Error.h"
#include "common/IniFile.h"
#include "game/core/Resources.h"
#include "game/core/basicsLoad.h"
#include "game/shell/ztMain.h"

#include <array>

namespace zt {

namespace {

constexpr int32_t kBlack = 0;
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kTextColor = 0x9D8583;

constexpr std::array<TButtonSpec, 4> kButtons = {{
    {"canc_but", "", 290, 413, 73, 18, 3},
    {"cont_but", "", 454, 413, 73, 18, 3},
    {"scroll_up", "", 290, 218, 236, 12, 3},
    {"scroll_down", "", 290, 399, 236, 12, 3},
}};

constexpr std::array<std::string_view, 4> kHeadings = {"tit_new_camp.img", "tit_load.img", "tit_save.img",
                                                       "tit_new_mod.img"};

bool SavesMode(uint8_t mode) {
    return mode == TSelector::ModeLoad || mode == TSelector::ModeSave;
}

TListItem ReadItem(const IniFile& file, const std::string& section, uint8_t mode) {
    TListItem item;
    switch (mode) {
    case TSelector::ModeNewCampaign:
        item.Title = file.ReadString(section, "TITLE", "");
        item.Folder = file.ReadString(section, "FOLDER", "");
        item.Date = file.ReadString(section, "DATE", "");
        item.Time = file.ReadString(section, "TIME", "");
        break;
    case TSelector::ModeLoad:
    case TSelector::ModeSave:
        item.Title = file.ReadString(section, "NAME", "Empty");
        item.Folder = section + "\\";
        item.Date = file.ReadString(section, "DATE", "-");
        item.Time = file.ReadString(section, "TIME", "-");
        item.CampaignName = file.ReadString(section, "CNAME", "");
        break;
    default:
        item.Title = file.ReadString(section, "NAME", "");
        item.Folder = file.ReadString(section, "PREFIX", "");
        break;
    }
    return item;
}

} // namespace

TSelector::TSelector(TfmMain& form) : form_(form) {
    form.Guarded([&] {
        LoadImage(form.DXImageListMain, form.File(form.GraphicsDir + "selector.img"), "selector", kRed);
    });
    CreateButtons();
}

void TSelector::CreateButtons() {
    Buttons.AddAll(kButtons, form_.Canvas(), form_.DXImageListMain, 255);
}

std::string TSelector::ListFile() const {
    switch (Mode) {
    case ModeNewCampaign:
        return form_.DataDir + "campaigns.kvl";
    case ModeLoad:
    case ModeSave:
        return form_.SavesDir + "saves.kvl";
    default:
        return form_.DataDir + "add-ons\\add-ons.kvl";
    }
}

void TSelector::Fill() {
    ScrollOffset = 0;
    Selected = 0;
    Items.clear();
    const IniFile file(form_.File(ListFile()));
    for (const std::string& section : file.ReadSections()) {
        Items.push_back({section, ReadItem(file, section, Mode)});
    }
    if (Mode < kHeadings.size()) {
        LoadImage(form_.DXImageListMain, form_.File(form_.GraphicsDir + std::string(kHeadings[Mode])),
                  "title", kBlack);
    }
}

void TSelector::MoveSelection(uint8_t Direction) {
    if (Mode == ModeNewCampaign) {
        return;
    }
    if (Direction == MoveNext && Selected < Count() - 1) {
        ++Selected;
    } else if (Direction == MovePrevious && Selected > 0) {
        --Selected;
    }
}

const TListItem& TSelector::Item(int Index) const {
    if (Index < 0 || Index >= Count()) {
        throw Error(FormatMessage("List index out of bounds (%s)", std::to_string(Index)));
    }
    return Items[static_cast<size_t>(Index)].item;
}

void TSelector::HitTest(int X, int Y, std::string& Name) const {
    Name = Buttons.HitTest(X, Y, [](const TButton& b) { return b.Alpha > 100; });
}

int32_t TSelector::RowHeight() const {
    return SavesMode(Mode) ? 26 : 14;
}

int32_t TSelector::LastRow() const {
    return SavesMode(Mode) ? 5 : 10;
}

// An empty slot cannot be loaded, and an empty list has nothing to continue with (the add-ons list
// still leads back to the dogfight set-up: it does not use its choice).
void TSelector::UpdateContinueButton() {
    bool available = true;
    if (Mode != ModeAddOns && Empty()) {
        available = false;
    } else if (Mode == ModeLoad) {
        available = Item(Selected).Title != "Empty";
    }
    ButtonByName("cont_but").Alpha = available ? 255 : 100;
}

void TSelector::Draw() {
    UpdateContinueButton();

    ICanvas& canvas = form_.Canvas();
    form_.DXImageListMain.Find("menu").Draw(canvas, 0, 0, 0);
    form_.DXImageListMain.Find("selector").Draw(canvas, 270, 150, 0);
    form_.DXImageListMain.Find("title").Draw(canvas, 290, 170, 0);

    canvas.brush.style = BrushStyle::Clear;
    canvas.font.name = "Arial";
    canvas.font.size = 8;
    canvas.font.bold = false;
    canvas.font.color = kTextColor;

    const int32_t rowHeight = RowHeight();
    const int32_t lastRow = LastRow();
    if (Selected + ScrollOffset > lastRow) {
        --ScrollOffset;
    }
    if (Selected + ScrollOffset < 0) {
        ++ScrollOffset;
    }

    for (int i = 0; i < Count(); ++i) {
        const int32_t row = i + ScrollOffset;
        if (row < 0 || row > lastRow) {
            continue;
        }
        const TListItem& item = Items[static_cast<size_t>(i)].item;
        const int32_t y = 235 + rowHeight * row;
        canvas.TextOut(305, y, item.Title);
        if (SavesMode(Mode)) {
            canvas.TextOut(305, y + rowHeight / 2, item.Date);
            canvas.TextOut(470, y + rowHeight / 2, item.Time);
        }
    }

    if (!Empty()) {
        const int32_t s = Selected + ScrollOffset;
        canvas.pen = {kTextColor, 1};
        canvas.Rectangle(297, 235 + rowHeight * s, 518, 235 + rowHeight * s + rowHeight + 1);
    }

    ButtonByName("scroll_up").Draw();
    ButtonByName("scroll_down").Draw();
    ButtonByName("cont_but").Draw();
    if (Mode != ModeAddOns) {
        ButtonByName("canc_but").Draw();
    }
}

} // namespace zt
