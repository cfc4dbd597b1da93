#include "options/Banner.h"

#include "common/Rng.h"

#include <algorithm>

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace zt::options {
namespace {

constexpr uint64_t kStarSeed = 0x5a454e54415249ULL;
constexpr QRectF kTitleArea(10, 25, 300, 100);

void DrawSky(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, kBannerHeight);
    sky.setColorAt(0.0, QColor(2, 3, 12));
    sky.setColorAt(1.0, QColor(10, 14, 38));
    painter.fillRect(0, 0, kBannerWidth, kBannerHeight, sky);

    struct Nebula {
        QPointF centre;
        qreal radius;
        QColor colour;
    };
    const Nebula nebulae[] = {
        {{250, 40}, 120, QColor(110, 40, 150, 70)},
        {{70, 130}, 110, QColor(20, 110, 140, 60)},
        {{180, 90}, 70, QColor(160, 60, 90, 35)},
    };
    for (const auto& nebula : nebulae) {
        QRadialGradient glow(nebula.centre, nebula.radius);
        glow.setColorAt(0.0, nebula.colour);
        glow.setColorAt(1.0, QColor(nebula.colour.red(), nebula.colour.green(), nebula.colour.blue(), 0));
        painter.fillRect(0, 0, kBannerWidth, kBannerHeight, glow);
    }
}

void DrawStars(QPainter& painter) {
    Rng rng(kStarSeed);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 320; ++i) {
        const qreal x = rng.Random(kBannerWidth * 4) / 4.0;
        const qreal y = rng.Random(kBannerHeight * 4) / 4.0;
        const int brightness = 90 + rng.Random(166);
        const int tint = rng.Random(3);
        const QColor colour(brightness - (tint == 0 ? 30 : 0), brightness - (tint == 1 ? 20 : 0),
                            std::min(255, brightness + 20));
        // Bright stars stay clear of the title.
        const bool big = rng.Random(14) == 0 && !kTitleArea.contains(QPointF(x, y));
        if (big) {
            QRadialGradient glow(QPointF(x, y), 3.5);
            glow.setColorAt(0.0, QColor(255, 255, 255, 230));
            glow.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
            painter.setBrush(glow);
            painter.drawEllipse(QPointF(x, y), 3.5, 3.5);
        } else {
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(x, y), 0.6, 0.6);
        }
    }
}

void DrawPlanet(QPainter& painter) {
    const QPointF centre(350, 150);
    const qreal radius = 78;
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);

    painter.save();
    painter.setClipPath(disc);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                     QColor(60, 110, 160));
    // Cloud bands, bowed as they run round the sphere.
    struct Band {
        qreal offset;
        qreal width;
        QColor colour;
    };
    const Band bands[] = {
        {-60, 7, QColor(150, 195, 230)}, {-44, 4, QColor(40, 80, 130)}, {-30, 10, QColor(120, 170, 215)},
        {-12, 5, QColor(30, 70, 120)},   {2, 8, QColor(140, 190, 225)}, {20, 6, QColor(45, 90, 140)},
        {36, 9, QColor(110, 160, 205)},  {56, 5, QColor(35, 75, 125)},
    };
    for (const auto& band : bands) {
        QPainterPath path;
        const qreal y = centre.y() + band.offset;
        path.moveTo(centre.x() - radius, y - 6);
        path.quadTo(centre.x(), y + 10, centre.x() + radius, y - 6);
        painter.strokePath(path, QPen(band.colour, band.width, Qt::SolidLine, Qt::FlatCap));
    }
    // Light from the upper left; night on the far side.
    QRadialGradient shade(QPointF(296, 94), 150);
    shade.setColorAt(0.0, QColor(255, 255, 255, 90));
    shade.setColorAt(0.22, QColor(0, 0, 0, 0));
    shade.setColorAt(0.55, QColor(2, 4, 14, 150));
    shade.setColorAt(0.85, QColor(2, 4, 14, 245));
    painter.fillPath(disc, shade);
    painter.restore();

    QRadialGradient rim(centre, radius + 6);
    rim.setColorAt(radius / (radius + 6) - 0.04, QColor(90, 170, 255, 0));
    rim.setColorAt(radius / (radius + 6), QColor(120, 190, 255, 150));
    rim.setColorAt(1.0, QColor(90, 170, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    painter.drawEllipse(centre, radius + 6, radius + 6);
}

void DrawShip(QPainter& painter) {
    painter.save();
    painter.translate(250, 112);
    painter.rotate(-18);

    QLinearGradient flame(-34, 0, -8, 0);
    flame.setColorAt(0.0, QColor(60, 140, 255, 0));
    flame.setColorAt(1.0, QColor(170, 220, 255, 230));
    painter.setPen(Qt::NoPen);
    painter.setBrush(flame);
    painter.drawEllipse(QRectF(-34, -3, 28, 6));

    QPainterPath hull;
    hull.moveTo(20, 0);
    hull.lineTo(-6, -9);
    hull.lineTo(-10, -4);
    hull.lineTo(-8, 0);
    hull.lineTo(-10, 4);
    hull.lineTo(-6, 9);
    hull.closeSubpath();
    QLinearGradient steel(0, -9, 0, 9);
    steel.setColorAt(0.0, QColor(200, 210, 225));
    steel.setColorAt(1.0, QColor(70, 80, 100));
    painter.setBrush(steel);
    painter.setPen(QPen(QColor(20, 25, 40), 0.8));
    painter.drawPath(hull);
    painter.setBrush(QColor(120, 220, 255));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(4, -2, 7, 4));
    painter.restore();
}

void DrawTitle(QPainter& painter) {
    QFont title = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    title.setPixelSize(44);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    const QRect titleBox(18, 34, 300, 56);

    QPainterPath text;
    const QFontMetrics metrics(title);
    text.addText(titleBox.left(), titleBox.top() + metrics.ascent(), title, "ZENTARIS");

    painter.setBrush(Qt::NoBrush);
    for (int width = 9; width >= 3; width -= 3) {
        painter.setPen(QPen(QColor(60, 140, 255, 40), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(text);
    }
    QLinearGradient metal(0, titleBox.top() + 6, 0, titleBox.top() + metrics.ascent() + 2);
    metal.setColorAt(0.0, QColor(255, 255, 255));
    metal.setColorAt(0.55, QColor(190, 205, 230));
    metal.setColorAt(1.0, QColor(110, 130, 170));
    painter.setPen(QPen(QColor(20, 30, 60), 1));
    painter.setBrush(metal);
    painter.drawPath(text);

    QFont subtitle = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    subtitle.setPixelSize(14);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(subtitle);
    painter.setPen(QColor(150, 200, 255));
    painter.drawText(QPoint(22, titleBox.top() + metrics.height() + 18), "Configuration Utility");
}

} // namespace

QPixmap DrawBanner() {
    QPixmap banner(kBannerWidth, kBannerHeight);
    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawSky(painter);
    DrawStars(painter);
    DrawPlanet(painter);
    DrawShip(painter);
    DrawTitle(painter);
    return banner;
}

} // namespace zt::options
