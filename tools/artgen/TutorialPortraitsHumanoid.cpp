// The two races of the tutorial with faces of skin: the Service's human officers and the Drennic
// merchants, broad, grey-skinned and masked against the air of their holds.
#include "TutorialPortraits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen::tutorial {

using draw::Colour;
using draw::Hex;
using draw::Mix;
using draw::Pi;
using draw::Scale;
using draw::SetColour;

namespace {

Colour Greyed(uint32_t hair, double age) {
    return Mix(Hex(hair), Hex(0xb8b8bc), std::clamp((age - 0.45) * 1.6, 0.0, 0.85));
}

// Shoulders filling the bottom of the picture, rising to a neck of the given half width at y.
void ShouldersPath(cairo_t* cr, double y, double neck) {
    cairo_new_path(cr);
    cairo_move_to(cr, -126, 193);
    cairo_line_to(cr, -126, y + 40);
    cairo_curve_to(cr, -118, y + 18, -100, y + 10, -66, y + 6);
    cairo_curve_to(cr, -44, y + 3, -neck - 8, y - 2, -neck, y - 8);
    cairo_line_to(cr, neck, y - 8);
    cairo_curve_to(cr, neck + 8, y - 2, 44, y + 3, 66, y + 6);
    cairo_curve_to(cr, 100, y + 10, 118, y + 18, 126, y + 40);
    cairo_line_to(cr, 126, 193);
    cairo_close_path(cr);
}

// The shadow on the side away from the light, over the current clip.
void SideShadow(cairo_t* cr, double from, double to, double strength) {
    cairo_pattern_t* p = cairo_pattern_create_linear(from, 0, to, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void FacePath(cairo_t* cr, double halfWidth, double jaw, double top, double chin) {
    const double w = halfWidth;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, top);
    cairo_curve_to(cr, w * 0.65, top, w * 1.05, top + 18, w, 80);
    cairo_curve_to(cr, w * 0.98, 96, jaw + 4, 106, jaw * 0.6, chin - 6);
    cairo_curve_to(cr, jaw * 0.3, chin, -jaw * 0.3, chin, -jaw * 0.6, chin - 6);
    cairo_curve_to(cr, -jaw - 4, 106, -w * 0.98, 96, -w, 80);
    cairo_curve_to(cr, -w * 1.05, top + 18, -w * 0.65, top, 0, top);
    cairo_close_path(cr);
}

// One eye at (x, y): the white, the iris looking a little to the viewer's left, lid and crease.
void Eye(cairo_t* cr, double x, double y, double size, Colour iris, Colour lid) {
    const double w = 7 * size, h = 4 * size;
    auto almond = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, x - w, y);
        cairo_curve_to(cr, x - w * 0.55, y - h, x + w * 0.55, y - h, x + w, y);
        cairo_curve_to(cr, x + w * 0.55, y + h * 0.75, x - w * 0.55, y + h * 0.75, x - w, y);
        cairo_close_path(cr);
    };
    almond();
    Fill(cr, Hex(0xeae6e0));
    cairo_save(cr);
    almond();
    cairo_clip(cr);
    Ellipse(cr, x - 0.6, y - 0.4, 3.2 * size, 3.2 * size);
    Shade(cr, iris, x - 1.5, y - 1.5, 3 * size, 1.5, 0.5);
    cairo_new_path(cr);
    Ellipse(cr, x - 0.6, y - 0.4, 1.5 * size, 1.5 * size);
    Fill(cr, Hex(0x0a0808));
    cairo_rectangle(cr, x - w, y - h, 2 * w, h * 0.6);
    Fill(cr, Colour{0, 0, 0, 0.18});
    cairo_restore(cr);
    Ellipse(cr, x + 0.6, y - 1.6, 0.9 * size, 0.9 * size);
    Fill(cr, Hex(0xffffff, 0.95));
    cairo_move_to(cr, x - w - 0.5, y + 0.3);
    cairo_curve_to(cr, x - w * 0.55, y - h - 0.8, x + w * 0.55, y - h - 0.8, x + w + 0.5, y);
    Stroke(cr, lid, 1.5);
    cairo_move_to(cr, x - w * 0.7, y - h - 1.5);
    cairo_curve_to(cr, x - w * 0.2, y - h - 3.2, x + w * 0.4, y - h - 3, x + w * 0.8, y - h - 1);
    Stroke(cr, Colour{lid.r, lid.g, lid.b, 0.35}, 0.8);
}

void Brow(cairo_t* cr, double side, double y, double stern, Colour c, double width) {
    cairo_move_to(cr, side * 22, y + 1);
    cairo_curve_to(cr, side * 17, y - 4, side * 10, y - 4 + stern, side * 5, y - 1 + stern * 2);
    Stroke(cr, c, width);
}

void HumanHairBack(cairo_t* cr, const Look& look, Colour hair) {
    if (look.style != 1) {
        return;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -40, 66);
    cairo_curve_to(cr, -50, 100, -48, 128, -32, 138);
    cairo_line_to(cr, 32, 138);
    cairo_curve_to(cr, 48, 128, 50, 100, 40, 66);
    cairo_close_path(cr);
    Shade(cr, Scale(hair, 0.75), -20, 70, 60);
    cairo_new_path(cr);
}

void HumanHairFront(cairo_t* cr, Rng& rng, const Look& look, Colour hair) {
    cairo_new_path(cr);
    switch (look.style) {
    case 1: // shoulder length, parted in the middle
        cairo_move_to(cr, -38, 90);
        cairo_curve_to(cr, -44, 44, -18, 22, 2, 24);
        cairo_curve_to(cr, 26, 24, 44, 44, 38, 90);
        cairo_curve_to(cr, 34, 62, 22, 46, 3, 43);
        cairo_curve_to(cr, -14, 46, -32, 60, -38, 90);
        break;
    case 2: // cropped close
        cairo_move_to(cr, -35, 72);
        cairo_curve_to(cr, -37, 40, -16, 30, 0, 30);
        cairo_curve_to(cr, 16, 30, 37, 40, 35, 72);
        cairo_curve_to(cr, 31, 54, 18, 47, 0, 47);
        cairo_curve_to(cr, -18, 47, -31, 54, -35, 72);
        break;
    default: // short, parted at the side
        cairo_move_to(cr, -36, 84);
        cairo_curve_to(cr, -41, 48, -20, 24, 4, 25);
        cairo_curve_to(cr, 28, 25, 41, 46, 36, 84);
        cairo_curve_to(cr, 35, 68, 32, 57, 26, 52);
        cairo_curve_to(cr, 14, 45, -2, 50, -13, 42);
        cairo_curve_to(cr, -24, 51, -32, 62, -36, 84);
        break;
    }
    cairo_close_path(cr);
    Shade(cr, hair, -16, 32, 50, 1.5, 0.5);
    cairo_save(cr);
    cairo_clip(cr);
    // Strands catching the light.
    for (int i = 0; i < 26; ++i) {
        const double x = rng.Range(-36, 36);
        cairo_move_to(cr, x, 28 + std::abs(x) * 0.3);
        cairo_curve_to(cr, x + rng.Range(-6, 6), 44, x * 1.1, 60, x * 1.15 + rng.Range(-3, 3), 90);
    }
    Stroke(cr, Colour{1, 1, 1, 0.07 + (look.style == 2 ? 0 : 0.05)}, 0.8);
    cairo_restore(cr);
}

void Headset(cairo_t* cr, Colour light) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 74, 43, Pi * 1.08, Pi * 1.92);
    Stroke(cr, Hex(0x262c34), 4);
    Ellipse(cr, 37, 82, 6, 10);
    Shade(cr, Hex(0x3a424c), 35, 78, 8);
    cairo_new_path(cr);
    cairo_move_to(cr, 37, 90);
    cairo_curve_to(cr, 36, 104, 26, 112, 14, 112);
    Stroke(cr, Hex(0x262c34), 2.2);
    draw::Glow(cr, 14, 112, 4, light);
}

void PeakedCap(cairo_t* cr, Colour garb, Colour trim) {
    cairo_new_path(cr);
    cairo_move_to(cr, -42, 54);
    cairo_curve_to(cr, -48, 30, -30, 16, 0, 16);
    cairo_curve_to(cr, 30, 16, 48, 30, 42, 54);
    cairo_close_path(cr);
    Shade(cr, Scale(garb, 0.9), -14, 22, 40);
    cairo_new_path(cr);
    cairo_rectangle(cr, -40, 46, 80, 9);
    Fill(cr, Scale(garb, 0.5));
    cairo_move_to(cr, -40, 50.5);
    cairo_line_to(cr, 40, 50.5);
    Stroke(cr, trim, 1.6);
    cairo_move_to(cr, -38, 55);
    cairo_curve_to(cr, -18, 66, 18, 66, 38, 55);
    cairo_curve_to(cr, 18, 60, -18, 60, -38, 55);
    cairo_close_path(cr);
    Fill(cr, Hex(0x10141a));
    Ellipse(cr, 0, 40, 6, 6);
    Shade(cr, trim, -2, 37, 6, 1.4, 0.6);
    cairo_new_path(cr);
}

void ServiceUniform(cairo_t* cr, const Look& look) {
    const Colour garb = Hex(look.garb), trim = Hex(look.trim);
    ShouldersPath(cr, 134, 18);
    Shade(cr, garb, -50, 130, 120, 1.3, 0.45);
    cairo_new_path(cr);
    // The pale yoke of the Service.
    cairo_move_to(cr, -70, 142);
    cairo_line_to(cr, -22, 134);
    cairo_line_to(cr, 0, 168);
    cairo_line_to(cr, 22, 134);
    cairo_line_to(cr, 70, 142);
    cairo_line_to(cr, 60, 152);
    cairo_line_to(cr, 0, 190);
    cairo_line_to(cr, -60, 152);
    cairo_close_path(cr);
    Shade(cr, Hex(0xd8e0e6), -30, 136, 70, 1.1, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, -60, 152);
    cairo_line_to(cr, 0, 190);
    cairo_line_to(cr, 60, 152);
    Stroke(cr, trim, 2);
    // Rank bars on the shoulder and the compass badge.
    for (int i = 0; i < 1 + look.accessory % 2 + (look.age > 0.5 ? 1 : 0); ++i) {
        cairo_rectangle(cr, -96 + i * 8, 150 - i * 1.5, 5, 12);
    }
    Fill(cr, trim);
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4 - Pi / 2, r = i % 2 == 0 ? 8 : 3;
        if (i == 0) {
            cairo_move_to(cr, 40 + std::cos(a) * r, 164 + std::sin(a) * r);
        } else {
            cairo_line_to(cr, 40 + std::cos(a) * r, 164 + std::sin(a) * r);
        }
    }
    cairo_close_path(cr);
    Shade(cr, trim, 38, 160, 8, 1.5, 0.6);
    cairo_new_path(cr);
}

void ServiceCollar(cairo_t* cr, const Look& look) {
    const Colour garb = Hex(look.garb), trim = Hex(look.trim);
    cairo_move_to(cr, -22, 124);
    cairo_curve_to(cr, -20, 140, 20, 140, 22, 124);
    cairo_line_to(cr, 17, 122);
    cairo_curve_to(cr, 12, 132, -12, 132, -17, 122);
    cairo_close_path(cr);
    Shade(cr, Scale(garb, 0.8), -10, 124, 24);
    Stroke(cr, trim, 1);
}

void Neck(cairo_t* cr, Colour skin, double halfWidth) {
    cairo_new_path(cr);
    cairo_move_to(cr, -halfWidth, 98);
    cairo_line_to(cr, -halfWidth - 2, 132);
    cairo_curve_to(cr, -6, 138, 6, 138, halfWidth + 2, 132);
    cairo_line_to(cr, halfWidth, 98);
    cairo_close_path(cr);
    Shade(cr, Scale(skin, 0.82), -8, 104, 30);
    cairo_new_path(cr);
    Ellipse(cr, 0, 116, halfWidth + 2, 8);
    Fill(cr, Colour{0, 0, 0, 0.25});
}

} // namespace

void DrawHuman(cairo_t* cr, Rng& rng, const Look& look) {
    const Colour skin = Hex(look.skin), hair = Greyed(look.hair, look.age);
    const Colour lid = Scale(skin, 0.35);
    HumanHairBack(cr, look, hair);
    ServiceUniform(cr, look);
    Neck(cr, skin, 15);
    ServiceCollar(cr, look);
    for (double side : {-1.0, 1.0}) {
        Ellipse(cr, side * (34 + look.face * 3), 84, 5.5, 10);
        Shade(cr, Scale(skin, 0.9), side * (34 + look.face * 3) - 2, 80, 10);
        cairo_new_path(cr);
    }
    FacePath(cr, 34 + look.face * 3, 24 + look.face * 4, 32, 122);
    Shade(cr, skin, -12, 64, 48, 1.15, 0.62);
    cairo_save(cr);
    cairo_clip(cr);
    SideShadow(cr, 6, 38, 0.3);
    draw::Glow(cr, -20, 98, 12, Colour{0.9, 0.4, 0.35, 0.12});
    draw::Glow(cr, 20, 98, 12, Colour{0.9, 0.4, 0.35, 0.1});
    cairo_restore(cr);
    cairo_new_path(cr);

    const double stern = -look.mood;
    for (double side : {-1.0, 1.0}) {
        Eye(cr, side * 13, 82, 1, Hex(look.eyes), lid);
        Brow(cr, side, 72, stern * 1.5, Scale(hair, 0.8), 2.6);
    }
    // Nose: the shadow side, the tip and the nostrils.
    cairo_move_to(cr, 3, 84);
    cairo_curve_to(cr, 4, 92, 6, 96, 3.5, 99.5);
    Stroke(cr, Colour{lid.r, lid.g, lid.b, 0.35}, 1.6);
    draw::Glow(cr, -1, 95, 4, Colour{1, 0.95, 0.9, 0.35});
    for (double side : {-1.0, 1.0}) {
        Ellipse(cr, side * 3.6, 99.5, 2, 1.1);
        Fill(cr, Scale(skin, 0.45));
    }
    // Mouth.
    const double corner = 108 - look.mood * 2, middle = 109 + look.mood * 0.8;
    Ellipse(cr, 0, 111, 6.5, 2.2);
    Fill(cr, Mix(skin, Hex(0xa04040), 0.35));
    cairo_move_to(cr, -9, corner);
    cairo_curve_to(cr, -4, middle, 4, middle, 9, corner);
    Stroke(cr, Mix(lid, Hex(0x802020), 0.3), 1.5);
    // Age: forehead, eye corners and the folds beside the mouth.
    const double lines = std::clamp((look.age - 0.35) * 0.8, 0.0, 0.45);
    if (lines > 0) {
        const Colour c{lid.r, lid.g, lid.b, lines};
        for (double y : {54.0, 59.0}) {
            cairo_move_to(cr, -14, y + 1);
            cairo_curve_to(cr, -5, y - 1, 5, y - 1, 14, y + 1);
        }
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, side * 9, 100);
            cairo_curve_to(cr, side * 13, 104, side * 14, 108, side * 12, 113);
            cairo_move_to(cr, side * 22, 83);
            cairo_line_to(cr, side * 26, 86);
        }
        Stroke(cr, c, 0.9);
    }
    HumanHairFront(cr, rng, look, hair);
    if (look.accessory == 1) {
        Headset(cr, Hex(look.trim));
    } else if (look.accessory == 2) {
        PeakedCap(cr, Hex(look.garb), Hex(look.trim));
    }
}

namespace {

void DrennCoat(cairo_t* cr, const Look& look) {
    const Colour garb = Hex(look.garb), trim = Hex(look.trim);
    ShouldersPath(cr, 130, 26);
    Shade(cr, garb, -60, 130, 130, 1.25, 0.4);
    cairo_new_path(cr);
    // Padded collar rolls.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 20, 124);
        cairo_curve_to(cr, side * 50, 122, side * 74, 134, side * 82, 150);
        cairo_curve_to(cr, side * 60, 146, side * 36, 142, side * 18, 150);
        cairo_close_path(cr);
        Shade(cr, Scale(garb, 0.7), side * 40, 126, 40);
        cairo_new_path(cr);
    }
    // A hazard band down the coat's front edge.
    cairo_save(cr);
    cairo_rectangle(cr, -14, 148, 28, 46);
    cairo_clip(cr);
    SetColour(cr, trim);
    cairo_paint(cr);
    for (double k = -60; k < 40; k += 10) {
        cairo_move_to(cr, k, 148);
        cairo_line_to(cr, k + 5, 148);
        cairo_line_to(cr, k + 51, 194);
        cairo_line_to(cr, k + 46, 194);
        cairo_close_path(cr);
    }
    Fill(cr, Hex(0x1e1810));
    cairo_restore(cr);
    // The merchant's chain of tally tokens.
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0, x = -58 + 116 * t, y = 150 + std::sin(t * Pi) * 26;
        Ellipse(cr, x, y, 3, 2.2);
        Stroke(cr, Hex(0xd0a040), 1.3);
        if (i % 3 == 1) {
            Ellipse(cr, x, y + 7, 4.5, 4.5);
            Shade(cr, Hex(0xd8a838), x - 1.5, y + 5, 5, 1.5, 0.55);
            cairo_new_path(cr);
        }
    }
}

void Goggles(cairo_t* cr, double y, Colour glass, bool raised) {
    cairo_rectangle(cr, -46, y - 4, 92, 8);
    Fill(cr, Hex(0x2a2018));
    for (double side : {-1.0, 1.0}) {
        Ellipse(cr, side * 18, y, 13, 11.5);
        Shade(cr, Hex(0x8a6a3a), side * 18 - 4, y - 4, 13, 1.4, 0.5);
        cairo_new_path(cr);
        Ellipse(cr, side * 18, y, 8.5, 7.5);
        if (raised) {
            Shade(cr, Hex(0x3a3a30), side * 18 - 3, y - 3, 9, 1.5, 0.6);
        } else {
            Shade(cr, glass, side * 18 - 3, y - 3, 9, 1.6, 0.5);
        }
        cairo_new_path(cr);
        Ellipse(cr, side * 18 - 3, y - 3, 2.5, 1.8);
        Fill(cr, Hex(0xffffff, 0.6));
    }
}

void Respirator(cairo_t* cr, Colour garb) {
    cairo_move_to(cr, -22, 100);
    cairo_curve_to(cr, -24, 118, -12, 126, 0, 126);
    cairo_curve_to(cr, 12, 126, 24, 118, 22, 100);
    cairo_curve_to(cr, 10, 96, -10, 96, -22, 100);
    cairo_close_path(cr);
    Shade(cr, Hex(0x5a5a5e), -8, 100, 24, 1.3, 0.5);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -13, 105 + i * 5);
        cairo_line_to(cr, 13, 105 + i * 5);
    }
    Stroke(cr, Hex(0x202024), 1.6);
    // Hoses down to the collar.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 20, 114);
        cairo_curve_to(cr, side * 34, 124, side * 40, 132, side * 46, 140);
        Stroke(cr, Scale(garb, 0.45), 5);
        cairo_move_to(cr, side * 20, 114);
        cairo_curve_to(cr, side * 34, 124, side * 40, 132, side * 46, 140);
        cairo_set_dash(cr, std::array<double, 2>{1.5, 2.5}.data(), 2, 0);
        Stroke(cr, Hex(0x8a8a8e, 0.6), 4);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

} // namespace

void DrawDrenn(cairo_t* cr, Rng& rng, const Look& look) {
    const Colour skin = Hex(look.skin);
    DrennCoat(cr, look);
    Neck(cr, skin, 22);
    // Hearing plates: bolted ridges of hide at the sides of the head.
    for (double side : {-1.0, 1.0}) {
        Ellipse(cr, side * 44, 86, 7, 14);
        Shade(cr, Scale(skin, 0.8), side * 44 - 3, 80, 14);
        Stroke(cr, Scale(skin, 0.4), 1.2);
        Ellipse(cr, side * 45, 86, 1.6, 1.6);
        Fill(cr, Hex(0xc8ccd0));
    }
    FacePath(cr, 44, 36, 34, 124);
    Shade(cr, skin, -14, 62, 56, 1.2, 0.55);
    cairo_save(cr);
    cairo_clip(cr);
    SideShadow(cr, 4, 46, 0.35);
    // Brow ridges and the plates of a Drenn's hide.
    for (int i = 0; i < 3; ++i) {
        const double y = 50 + i * 7;
        cairo_move_to(cr, -30 + i * 3, y + 2);
        cairo_curve_to(cr, -10, y - 2, 10, y - 2, 30 - i * 3, y + 2);
    }
    Stroke(cr, Colour{0.15, 0.1, 0.08, 0.35}, 1.4);
    for (int i = 0; i < 30; ++i) {
        Ellipse(cr, rng.Range(-40, 40), rng.Range(40, 120), rng.Range(1, 2.5), rng.Range(0.8, 1.6));
    }
    Fill(cr, Colour{0.2, 0.15, 0.1, 0.18});
    cairo_restore(cr);
    cairo_new_path(cr);
    const bool raised = look.accessory == 1;
    if (raised) {
        for (double side : {-1.0, 1.0}) {
            Ellipse(cr, side * 16, 80, 5, 3);
            Fill(cr, Hex(0x1a1008));
            Ellipse(cr, side * 16, 80, 2.6, 2.6);
            Fill(cr, Hex(look.eyes));
            Ellipse(cr, side * 16 + 0.8, 79, 0.8, 0.8);
            Fill(cr, Hex(0xffffff));
            cairo_move_to(cr, side * 24, 75);
            cairo_curve_to(cr, side * 18, 72, side * 12, 72 - look.mood, side * 8, 75 - look.mood * 1.5);
            Stroke(cr, Scale(skin, 0.4), 2.5);
        }
        // Slit nostrils over a heavy mouth.
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, side * 3, 92);
            cairo_line_to(cr, side * 5, 97);
        }
        Stroke(cr, Scale(skin, 0.35), 1.6);
        cairo_move_to(cr, -14, 108 - look.mood * 2);
        cairo_curve_to(cr, -5, 110 + look.mood, 5, 110 + look.mood, 14, 108 - look.mood * 2);
        Stroke(cr, Scale(skin, 0.3), 2);
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, side * 10, 110);
            cairo_line_to(cr, side * 11, 103);
            cairo_line_to(cr, side * 13, 110);
            cairo_close_path(cr);
            Fill(cr, Hex(0xe8dcc0));
        }
        Goggles(cr, 56, Hex(look.eyes), true);
    } else {
        Goggles(cr, 80, Hex(look.eyes), false);
        Respirator(cr, Hex(look.garb));
    }
    switch (look.style) {
    case 1: { // a riveted skull plate
        cairo_move_to(cr, -40, 58);
        cairo_curve_to(cr, -42, 30, -20, 26, 0, 26);
        cairo_curve_to(cr, 20, 26, 42, 30, 40, 58);
        cairo_curve_to(cr, 20, 48, -20, 48, -40, 58);
        cairo_close_path(cr);
        Shade(cr, Hex(0x6a6e74), -14, 30, 40, 1.4, 0.5);
        cairo_new_path(cr);
        for (int i = 0; i < 7; ++i) {
            const double x = -30 + i * 10;
            Ellipse(cr, x, 46 - std::cos(x / 40) * 10 + 6, 1.4, 1.4);
        }
        Fill(cr, Hex(0xc8ccd0));
        break;
    }
    case 2: // bare, with a comb of cable braids ringed in brass
        for (int i = 0; i < 5; ++i) {
            const double x0 = -16 + i * 8;
            cairo_move_to(cr, x0, 38);
            cairo_curve_to(cr, x0 - 2, 22, x0 + 22, 14, x0 + 40, 26 + i * 3);
            Stroke(cr, Scale(Hex(look.hair), 0.5), 5);
            cairo_move_to(cr, x0, 38);
            cairo_curve_to(cr, x0 - 2, 22, x0 + 22, 14, x0 + 40, 26 + i * 3);
            Stroke(cr, Hex(look.hair), 3);
            Ellipse(cr, x0 + 8, 22.5, 3, 2);
            Fill(cr, Hex(0xe0b040));
        }
        break;
    default: { // the hard hat
        cairo_new_path(cr);
        cairo_arc(cr, 0, raised ? 46 : 54, 48, Pi, 2 * Pi);
        cairo_close_path(cr);
        Shade(cr, Hex(look.trim), -16, 20, 46, 1.35, 0.55);
        cairo_new_path(cr);
        const double brim = raised ? 42 : 50;
        cairo_rectangle(cr, -56, brim, 112, 8);
        Shade(cr, Scale(Hex(look.trim), 0.85), -30, brim, 60);
        cairo_new_path(cr);
        cairo_rectangle(cr, -4, brim - 44, 8, 44);
        Fill(cr, Colour{0, 0, 0, 0.15});
        draw::Glow(cr, 0, brim - 30, 8, Hex(0xfff0c0, 0.9));
        break;
    }
    }
}

} // namespace artgen::tutorial
