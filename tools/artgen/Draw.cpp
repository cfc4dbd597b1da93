#include "Draw.h"

#include <algorithm>
#include <cmath>

namespace artgen::draw {

Colour Hex(uint32_t rgb, double alpha) {
    return Colour{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Colour Mix(Colour a, Colour b, double t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour Scale(Colour c, double k) {
    return Colour{std::min(1.0, c.r * k), std::min(1.0, c.g * k), std::min(1.0, c.b * k), c.a};
}

void SetColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

static void Stop(cairo_pattern_t* p, double offset, Colour c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -Pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, Pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, Pi / 2, Pi);
    cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
    cairo_close_path(cr);
}

void ChamferRect(cairo_t* cr, double x, double y, double w, double h, double c) {
    c = std::min({c, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + c, y);
    cairo_line_to(cr, x + w - c, y);
    cairo_line_to(cr, x + w, y + c);
    cairo_line_to(cr, x + w, y + h - c);
    cairo_line_to(cr, x + w - c, y + h);
    cairo_line_to(cr, x + c, y + h);
    cairo_line_to(cr, x, y + h - c);
    cairo_line_to(cr, x, y + c);
    cairo_close_path(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Colour c) {
    if (radius <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    Stop(p, 0, c);
    Stop(p, 0.25, Colour{c.r, c.g, c.b, c.a * 0.45});
    Stop(p, 0.6, Colour{c.r, c.g, c.b, c.a * 0.12});
    Stop(p, 1, Colour{c.r, c.g, c.b, 0});
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double radius, Colour c) {
    Glow(cr, cx, cy, radius * 4, Colour{c.r, c.g, c.b, 0.35});
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int axis = 0; axis < 2; ++axis) {
        const double len = radius * 7;
        cairo_pattern_t* p = axis == 0 ? cairo_pattern_create_linear(cx - len, cy, cx + len, cy)
                                       : cairo_pattern_create_linear(cx, cy - len, cx, cy + len);
        Stop(p, 0, Colour{c.r, c.g, c.b, 0});
        Stop(p, 0.5, Colour{c.r, c.g, c.b, 0.5});
        Stop(p, 1, Colour{c.r, c.g, c.b, 0});
        cairo_set_source(cr, p);
        if (axis == 0) {
            cairo_rectangle(cr, cx - len, cy - 0.5, 2 * len, 1);
        } else {
            cairo_rectangle(cr, cx - 0.5, cy - len, 1, 2 * len);
        }
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_arc(cr, cx, cy, radius * 0.6, 0, 2 * Pi);
    cairo_fill(cr);
}

void Nebula(cairo_t* cr, Rng& rng, double cx, double cy, double radius, Colour c, double strength) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    double x = cx;
    double y = cy;
    const int puffs = 70;
    for (int i = 0; i < puffs; ++i) {
        x += rng.Gauss() * radius * 0.18;
        y += rng.Gauss() * radius * 0.12;
        // Pull the walk back towards the centre so the cloud keeps its place.
        x += (cx - x) * 0.08;
        y += (cy - y) * 0.08;
        const double r = radius * rng.Range(0.15, 0.55);
        const double a = strength * rng.Range(0.012, 0.04);
        const Colour tint = Mix(c, Hex(0x9fd8ff), rng.Range(0.0, 0.25));
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
        Stop(p, 0, Colour{tint.r, tint.g, tint.b, a});
        Stop(p, 0.5, Colour{tint.r, tint.g, tint.b, a * 0.5});
        Stop(p, 1, Colour{tint.r, tint.g, tint.b, 0});
        cairo_set_source(cr, p);
        cairo_arc(cr, x, y, r, 0, 2 * Pi);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}

void StarField(cairo_t* cr, Rng& rng, double x0, double y0, double w, double h, int count) {
    static const uint32_t tints[] = {0xffffff, 0xcfe2ff, 0xfff1d6, 0xa9c8ff, 0xffd9b0};
    for (int i = 0; i < count; ++i) {
        const double x = x0 + rng.Uniform() * w;
        const double y = y0 + rng.Uniform() * h;
        const double m = std::pow(rng.Uniform(), 3.0); // most stars faint
        const Colour c = Hex(tints[rng.Int(5)], 0.25 + 0.75 * m);
        if (m > 0.93) {
            Star(cr, x, y, 1.2 + m, c);
        } else {
            SetColour(cr, c);
            const double r = 0.45 + 0.7 * m;
            cairo_arc(cr, x, y, r, 0, 2 * Pi);
            cairo_fill(cr);
        }
    }
}

void SpaceBackground(cairo_t* cr, PictureContext& ctx, const SpaceStyle& style) {
    const double w = ctx.width;
    const double h = ctx.height;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w * 0.3, h);
    Stop(g, 0, Hex(palette::SpaceTop));
    Stop(g, 1, Hex(palette::SpaceBottom));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < style.nebulae; ++i) {
        const Colour c = i % 2 == 0 ? style.nebulaA : style.nebulaB;
        Nebula(cr, ctx.rng, ctx.rng.Range(0.1, 0.9) * w, ctx.rng.Range(0.1, 0.9) * h,
               std::max(w, h) * ctx.rng.Range(0.25, 0.45), c, style.nebulaStrength);
    }
    StarField(cr, ctx.rng, 0, 0, w, h, style.stars);
}

void SteelPanel(cairo_t* cr, double x, double y, double w, double h, const PanelStyle& s) {
    cairo_save(cr);
    // Drop shadow.
    ChamferRect(cr, x + 3, y + 4, w, h, s.cut);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45 * s.opacity);
    cairo_fill(cr);
    // Body: brushed dark steel.
    ChamferRect(cr, x, y, w, h, s.cut);
    cairo_pattern_t* body = cairo_pattern_create_linear(x, y, x, y + h);
    Stop(body, 0, Hex(palette::Steel, s.opacity));
    Stop(body, 0.08, Hex(palette::SteelDark, s.opacity));
    Stop(body, 1, Hex(0x0b0f16, s.opacity));
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // Thin bright edge, brighter along the top.
    cairo_pattern_t* edge = cairo_pattern_create_linear(x, y, x, y + h);
    Stop(edge, 0, Mix(s.edge, Hex(palette::EdgeBright), 0.6));
    Stop(edge, 0.5, s.edge);
    Stop(edge, 1, Scale(s.edge, 0.55));
    cairo_set_source(cr, edge);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_pattern_destroy(edge);
    // Inner line a little inside the edge.
    ChamferRect(cr, x + 3.5, y + 3.5, w - 7, h - 7, std::max(0.0, s.cut - 2));
    cairo_set_source_rgba(cr, s.edge.r, s.edge.g, s.edge.b, 0.18);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (s.rivets && w > 60 && h > 40) {
        const double inset = 4 + s.cut * 0.6;
        const double pts[4][2] = {{x + inset, y + inset},
                                  {x + w - inset, y + inset},
                                  {x + inset, y + h - inset},
                                  {x + w - inset, y + h - inset}};
        for (const auto& p : pts) {
            cairo_arc(cr, p[0], p[1], 1.6, 0, 2 * Pi);
            cairo_set_source_rgba(cr, 0.55, 0.65, 0.78, 0.7);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void Inset(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgba(cr, 0.01, 0.02, 0.05, 0.85);
    cairo_fill(cr);
    // The same light outline on all four sides: lit on two sides only, a dark panel hides the others and
    // whatever sits inside looks pushed towards them.
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    SetColour(cr, Hex(palette::Edge, 0.7));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void SelectFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& text, double size, bool bold) {
    cairo_save(cr);
    SelectFont(cr, size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_restore(cr);
    return e.x_advance;
}

void Text(cairo_t* cr, const std::string& text, double x, double y, double size, Colour colour, Align align,
          bool bold) {
    cairo_save(cr);
    SelectFont(cr, size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double capHeight = size * 0.716; // Liberation Sans capitals
    double left = x;
    if (align == Align::Centre) {
        left = x - e.x_advance / 2;
    } else if (align == Align::Right) {
        left = x - e.x_advance;
    }
    SetColour(cr, colour);
    cairo_move_to(cr, left, y + capHeight / 2);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void Caption(cairo_t* cr, const std::string& text, double x, double y, double size, Colour colour,
             Colour glow, Align align) {
    // A blurred halo: the text stroked wide at low alpha a few times.
    cairo_save(cr);
    SelectFont(cr, size, true);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    double left = x;
    if (align == Align::Centre) {
        left = x - e.x_advance / 2;
    } else if (align == Align::Right) {
        left = x - e.x_advance;
    }
    const double base = y + size * 0.716 / 2;
    for (double width : {size * 0.45, size * 0.28, size * 0.14}) {
        cairo_new_path(cr);
        cairo_move_to(cr, left, base);
        cairo_text_path(cr, text.c_str());
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, glow.r, glow.g, glow.b, glow.a * 0.16);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left + 1, base + 2);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
    cairo_fill(cr);
    cairo_move_to(cr, left, base);
    cairo_text_path(cr, text.c_str());
    cairo_pattern_t* p = cairo_pattern_create_linear(0, base - size * 0.72, 0, base);
    Stop(p, 0, Mix(colour, Hex(0xffffff), 0.55));
    Stop(p, 1, colour);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void Button(cairo_t* cr, double x, double y, double w, double h, const std::string& label, Look look,
            const ButtonStyle& s) {
    const bool lit = look == Look::Lit;
    cairo_save(cr);
    const double r = s.radius;
    // Outer rim: a dark groove around the button.
    RoundedRect(cr, x, y, w, h, r);
    cairo_set_source_rgb(cr, 0.02, 0.03, 0.05);
    cairo_fill(cr);
    // Body.
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, r - 0.5);
    cairo_pattern_t* body = cairo_pattern_create_linear(x, y, x, y + h);
    if (lit) {
        Stop(body, 0, Mix(s.accent, Hex(0xffffff), 0.25));
        Stop(body, 0.45, Scale(s.accent, 0.62));
        Stop(body, 0.55, Scale(s.accent, 0.45));
        Stop(body, 1, Scale(s.accent, 0.28));
    } else {
        Stop(body, 0, Hex(palette::SteelLight));
        Stop(body, 0.45, Hex(palette::Steel));
        Stop(body, 0.55, Hex(0x1b2330));
        Stop(body, 1, Hex(0x121821));
    }
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // Bevel: bright at the top, fading down both sides alike to a faint lower edge, so the button shows
    // its whole box (a bevel dark at the right and bottom makes it look pushed to the top left).
    cairo_set_line_width(cr, 1);
    RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, r - 1);
    cairo_pattern_t* bevel = cairo_pattern_create_linear(x, y, x, y + h);
    Stop(bevel, 0, lit ? Colour{1, 1, 1, 0.85} : Hex(palette::EdgeBright, 0.75));
    Stop(bevel, 0.5, lit ? Colour{1, 1, 1, 0.3} : Hex(palette::Edge, 0.3));
    Stop(bevel, 1, lit ? Colour{1, 1, 1, 0.2} : Hex(palette::Edge, 0.2));
    cairo_set_source(cr, bevel);
    cairo_stroke(cr);
    cairo_pattern_destroy(bevel);
    if (lit) {
        Glow(cr, x + w / 2, y + h / 2, std::max(w, h) * 0.6,
             Colour{s.accent.r, s.accent.g, s.accent.b, 0.25});
    }
    if (!label.empty()) {
        double size = s.fontSize > 0 ? s.fontSize : std::min(h * 0.5, 18.0);
        while (size > 7 && TextWidth(cr, label, size) > w - 10) {
            size -= 0.5;
        }
        const Colour ink = lit ? Hex(palette::LabelLit) : Hex(palette::Label);
        Text(cr, label, x + w / 2 + 1, y + h / 2 + 1, size, Colour{0, 0, 0, 0.75}, Align::Centre);
        Text(cr, label, x + w / 2, y + h / 2, size, ink, Align::Centre);
    }
    cairo_restore(cr);
}

void ArrowButton(cairo_t* cr, double x, double y, double w, double h, Direction dir, Look look) {
    Button(cr, x, y, w, h, "", look);
    const double cx = x + w / 2;
    const double cy = y + h / 2;
    const double s = std::min(w, h) * (std::max(w, h) > 2 * std::min(w, h) ? 0.4 : 0.28);
    double angle = 0;
    switch (dir) {
    case Direction::Right:
        angle = 0;
        break;
    case Direction::Down:
        angle = Pi / 2;
        break;
    case Direction::Left:
        angle = Pi;
        break;
    case Direction::Up:
        angle = -Pi / 2;
        break;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, s, 0);
    cairo_line_to(cr, -s * 0.7, -s);
    cairo_line_to(cr, -s * 0.7, s);
    cairo_close_path(cr);
    SetColour(cr, look == Look::Lit ? Hex(palette::LabelLit) : Hex(palette::Label));
    cairo_fill(cr);
    cairo_restore(cr);
}

void ScrollButton(cairo_t* cr, double x, double y, double w, double h, Direction dir, Look look) {
    ButtonStyle style;
    style.radius = std::min(3.0, h / 3);
    Button(cr, x, y, w, h, "", look, style);
    const double s = std::min(h * 0.3, w * 0.3);
    const bool vertical = dir == Direction::Up || dir == Direction::Down;
    const double sign = (dir == Direction::Down || dir == Direction::Right) ? 1 : -1;
    const int count = (vertical ? w : h) > 60 ? 3 : 1;
    const double spacing = s * 3.2;
    SetColour(cr, look == Look::Lit ? Hex(palette::LabelLit) : Hex(palette::EdgeBright, 0.9));
    for (int i = 0; i < count; ++i) {
        const double offset = (i - (count - 1) / 2.0) * spacing;
        const double cx = x + w / 2 + (vertical ? offset : 0);
        const double cy = y + h / 2 + (vertical ? 0 : offset);
        if (vertical) {
            cairo_move_to(cr, cx - s * 1.4, cy - sign * s * 0.6);
            cairo_line_to(cr, cx + s * 1.4, cy - sign * s * 0.6);
            cairo_line_to(cr, cx, cy + sign * s * 0.8);
        } else {
            cairo_move_to(cr, cx - sign * s * 0.6, cy - s * 1.4);
            cairo_line_to(cr, cx - sign * s * 0.6, cy + s * 1.4);
            cairo_line_to(cr, cx + sign * s * 0.8, cy);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // Rails on either side of the chevrons on long bars.
    if ((vertical ? w : h) > 60) {
        cairo_set_line_width(cr, 1);
        SetColour(cr, Hex(palette::Edge, 0.45));
        const double mid = vertical ? y + h / 2 + 0.5 : x + w / 2 + 0.5;
        if (vertical) {
            cairo_move_to(cr, x + 8, mid);
            cairo_line_to(cr, x + w / 2 - spacing * 1.6, mid);
            cairo_move_to(cr, x + w / 2 + spacing * 1.6, mid);
            cairo_line_to(cr, x + w - 8, mid);
        } else {
            cairo_move_to(cr, mid, y + 8);
            cairo_line_to(cr, mid, y + h / 2 - spacing * 1.6);
            cairo_move_to(cr, mid, y + h / 2 + spacing * 1.6);
            cairo_line_to(cr, mid, y + h - 8);
        }
        cairo_stroke(cr);
    }
}

void Sphere(cairo_t* cr, double cx, double cy, double r, Colour base, Colour rim) {
    cairo_save(cr);
    // Day side.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.05, cx, cy, r);
    Stop(p, 0, Mix(base, Hex(0xffffff), 0.45));
    Stop(p, 0.55, base);
    Stop(p, 0.9, Scale(base, 0.25));
    Stop(p, 1, Scale(base, 0.12));
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Atmosphere rim, strongest on the lit limb.
    cairo_pattern_t* a = cairo_pattern_create_radial(cx, cy, r * 0.82, cx, cy, r * 1.08);
    Stop(a, 0, Colour{rim.r, rim.g, rim.b, 0});
    Stop(a, 0.6, Colour{rim.r, rim.g, rim.b, rim.a * 0.55});
    Stop(a, 1, Colour{rim.r, rim.g, rim.b, 0});
    cairo_set_source(cr, a);
    cairo_arc(cr, cx, cy, r * 1.08, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(a);
    cairo_restore(cr);
}

} // namespace artgen::draw
