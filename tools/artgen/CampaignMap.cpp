// The star map every campaign scrolls over, and the side panel on the right of the campaign screen.
#include "CampaignArt.h"

#include <cmath>
#include <string>

namespace artgen::campaign {

namespace {

using namespace draw;

// One deep field for every campaign: faint nebulae of several hues, dust lanes and stars, dark enough
// that the courses (34, 34, 34) and the labels show on it. Never pure red: red is its key colour.
void StarMap(cairo_t* cr, PictureContext& c) {
    const double w = c.width;
    const double h = c.height;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.008, 0.012, 0.03);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.016, 0.02, 0.05);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.01, 0.012, 0.035);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    const uint32_t hues[] = {0x2a3f8f, 0x6a2a7a, 0x1f6a78, 0x7a3a5a, 0x2a5a9a, 0x4a2a8a, 0x2a6a5a};
    for (int i = 0; i < 9; ++i) {
        const double x = c.rng.Range(0.05, 0.95) * w;
        const double y = c.rng.Range(0.05, 0.95) * h;
        Nebula(cr, c.rng, x, y, c.rng.Range(220, 420), Hex(hues[i % 7]), c.rng.Range(0.7, 1.2));
    }
    // Dark dust lanes across the brighter clouds.
    cairo_save(cr);
    for (int i = 0; i < 5; ++i) {
        const double x = c.rng.Range(0.1, 0.9) * w;
        const double y = c.rng.Range(0.1, 0.9) * h;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, c.rng.Range(0, Pi));
        cairo_scale(cr, c.rng.Range(180, 320), c.rng.Range(18, 40));
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.0, 0.0, 0.01, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.0, 0.0, 0.01, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // Background stars stay dim, so that the campaign's own stars stand out: most are faint points, a
    // few bright ones carry a small halo but no cross.
    static const uint32_t tints[] = {0xffffff, 0xcfe2ff, 0xfff1d6, 0xa9c8ff, 0xffd9b0};
    for (int i = 0; i < 6000; ++i) {
        const double x = c.rng.Uniform() * w;
        const double y = c.rng.Uniform() * h;
        const double m = std::pow(c.rng.Uniform(), 3.0);
        const Colour tint = Hex(tints[c.rng.Int(5)], 0.18 + 0.5 * m);
        if (m > 0.97) {
            Glow(cr, x, y, 3 + 3 * m, Colour{tint.r, tint.g, tint.b, 0.25});
        }
        SetColour(cr, tint);
        cairo_arc(cr, x, y, 0.4 + 0.55 * m, 0, 2 * Pi);
        cairo_fill(cr);
    }
    // A faint survey grid every 100 map units helps judge a course.
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.45, 0.6, 0.85, 0.045);
    for (double x = 100.5; x < w; x += 100) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    for (double y = 100.5; y < h; y += 100) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_stroke(cr);
}

// The game writes the selected location's name, its data, its planets and fleets on their buttons, the
// controls' names on theirs, the star date and, below the speed buttons, nothing.
constexpr Element kSidePanel[] = {
    {Kind::Light, {668, 19, 128, 18}},  // name, bold
    {Kind::Dark, {668, 39, 128, 39}},   // star type, spectra, position
    {Kind::Light, {668, 82, 128, 15}},  // "Number of planets" and the count
    {Kind::Light, {668, 214, 128, 15}}, // "Military data"
    {Kind::Dark, {668, 231, 128, 38}},  // race, asteroids, starbase
    {Kind::Light, {668, 272, 128, 15}}, // "Fleets present" and the count
    {Kind::Light, {668, 404, 128, 15}}, // "Controls"
    {Kind::Light, {668, 513, 128, 15}}, // "Stardate"
    {Kind::Dark, {686, 534, 96, 17}},   // the date
};

void SidePanel(cairo_t* cr, PictureContext& c) {
    const Sheet sheet(cr, SideMenu);
    PanelStyle panel;
    panel.cut = 8;
    panel.opacity = 1.0;
    SteelPanel(cr, 1, 0.5, c.width - 2, c.height - 1, panel);
    // A lit seam where the panel meets the map.
    cairo_rectangle(cr, 1, 8, 1, c.height - 16);
    SetColour(cr, Hex(palette::Accent, 0.5));
    cairo_fill(cr);
    Caption(cr, "STAR CHART", c.width / 2.0, 9, 9, Hex(0xd8ecff), Hex(palette::Accent));
    for (const Element& e : kSidePanel) {
        sheet.Draw(e);
    }
    // Sockets for the page-0 buttons the panel draws: planets, fleets, controls, speeds.
    const Box stacks[] = {{674, 98, 105, 112}, {674, 288, 105, 112}, {674, 420, 105, 87}};
    for (const Box& b : stacks) {
        sheet.Dark(b);
    }
    for (const Button& b : Buttons) {
        if (b.key.substr(0, 5) == "speed") {
            sheet.Dark(shell::Grown(b.box, 1));
        }
    }
    Caption(cr, "SPEED", sheet.X(724), sheet.Y(580), 8, Hex(0x9fc4e0), Hex(palette::Accent));
    const Colour tick = Hex(palette::Edge, 0.5);
    SetColour(cr, tick);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, sheet.X(676), sheet.Y(580.5));
    cairo_line_to(cr, sheet.X(704), sheet.Y(580.5));
    cairo_move_to(cr, sheet.X(744), sheet.Y(580.5));
    cairo_line_to(cr, sheet.X(774), sheet.Y(580.5));
    cairo_stroke(cr);
}

} // namespace

void RegisterCampaignMap(Registry& reg) {
    reg.AddPicture(std::string(Map.path), Map.box.width, Map.box.height, Key::Red, StarMap);
    reg.AddPicture(std::string(SideMenu.path), SideMenu.box.width, SideMenu.box.height, Key::Red, SidePanel);
}

} // namespace artgen::campaign
