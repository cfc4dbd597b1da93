// The windows over the star map, each drawn from its view's layout: a dark field where the game writes
// grey text, a pale one where it writes black, a frame where it places a picture, a socket around every
// button. Boxes are screen pixels (the layout's own numbers); the Sheet moves them into the picture.
#include "CampaignArt.h"

#include <cmath>
#include <string>

namespace artgen::campaign {

namespace {

using namespace draw;

// Planet and fleet lists (views 3 and 4): three rows of three entries, 175 pixels apart across and 90
// down; each entry a picture on the left and its texts on the right.
constexpr std::array<Element, 18> PlanetListElements() {
    std::array<Element, 18> e{};
    size_t n = 0;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const int x = 175 * column;
            const int y = 90 * row;
            e[n++] = {Kind::Frame, {50 + x, 39 + y, 52, 53}};
            e[n++] = {Kind::Light, {106 + x, 33 + y, 117, 61}};
        }
    }
    return e;
}
constexpr auto kPlanetList = PlanetListElements();

constexpr Element kSystem[] = {
    {Kind::Dark, {32, 45, 226, 95}},    // the star's data
    {Kind::Dark, {512, 45, 108, 58}},   // owner, starbase, asteroids
    {Kind::Dark, {32, 400, 270, 172}},  // the planets
    {Kind::Dark, {512, 400, 108, 172}}, // the fleets
};

// The orbit diagram's scope around (320, 280), under everything the window writes.
void SystemScope(const Sheet& s) {
    cairo_t* cr = s.Cr();
    cairo_save(cr);
    cairo_rectangle(cr, s.X(24), s.Y(38), 598, 536);
    cairo_set_source_rgb(cr, 0.008, 0.012, 0.028);
    cairo_fill(cr);
    cairo_rectangle(cr, s.X(24) + 0.5, s.Y(38) + 0.5, 597, 535);
    SetColour(cr, Hex(palette::Edge, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, s.X(25), s.Y(39), 596, 534);
    cairo_clip(cr);
    const double cx = s.X(320);
    const double cy = s.Y(280);
    // A cross and a ring of bearing ticks; the orbits are the game's own.
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.3, 0.5, 0.8, 0.09);
    cairo_move_to(cr, s.X(24), cy + 0.5);
    cairo_line_to(cr, s.X(622), cy + 0.5);
    cairo_move_to(cr, cx + 0.5, s.Y(38));
    cairo_line_to(cr, cx + 0.5, s.Y(574));
    cairo_stroke(cr);
    for (int i = 0; i < 72; ++i) {
        const double a = 2 * Pi * i / 72;
        const double r1 = i % 6 == 0 ? 250 : 256;
        cairo_move_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
        cairo_line_to(cr, cx + 262 * std::cos(a), cy + 262 * std::sin(a));
    }
    cairo_set_source_rgba(cr, 0.4, 0.6, 0.9, 0.16);
    cairo_stroke(cr);
    Glow(cr, cx, cy, 90, Hex(0x2a4a8f, 0.25));
    cairo_restore(cr);
}

constexpr Element kLogBook[] = {
    {Kind::Label, {40, 49, 0, 7}, "MISSION"},
    {Kind::Label, {493, 49, 0, 7}, "STATUS"},
    {Kind::Dark, {30, 58, 574, 204}}, // 14 rows from y 63, 14 pixels apart
};

void LogRows(const Sheet& s) {
    cairo_t* cr = s.Cr();
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.5, 0.6, 0.75, 0.08);
    for (int row = 1; row < 14; ++row) {
        const double y = s.Y(62 + 14 * row) + 0.5;
        cairo_move_to(cr, s.X(34), y);
        cairo_line_to(cr, s.X(600), y);
    }
    cairo_move_to(cr, s.X(486) + 0.5, s.Y(60));
    cairo_line_to(cr, s.X(486) + 0.5, s.Y(260));
    cairo_stroke(cr);
}

constexpr Element kPlanetMenu[] = {
    {Kind::Frame, {38, 54, 46, 46}},  // the planet
    {Kind::Light, {92, 44, 210, 56}}, // its name and data
    {Kind::Label, {481, 58, 0, 7}, "ACTIONS"},
    {Kind::Dark, {30, 148, 572, 144}}, // the landing and mining reports' route
    {Kind::Label, {36, 157, 0, 7}, "EXPEDITION REPORT"},
};

constexpr Element kFleetInfo[] = {
    {Kind::Light, {45, 28, 188, 16}},   // the fleet's name
    {Kind::Dark, {55, 47, 182, 156}},   // its data
    {Kind::Light, {238, 46, 114, 15}},  // "Actions"
    {Kind::Frame, {267, 61, 56, 52}},   // the race
    {Kind::Light, {238, 160, 114, 15}}, // "Subsystems"
    {Kind::Dark, {358, 46, 236, 97}},   // the ship groups
    {Kind::Light, {355, 157, 240, 15}}, // the group's class
    {Kind::Dark, {355, 220, 241, 226}}, // its description
    {Kind::Frame, {47, 225, 306, 176}}, // its schematic
};

constexpr Element kCommunication[] = {
    {Kind::Frame, {42, 42, 257, 198}}, // the partner's portrait
    {Kind::Dark, {316, 34, 282, 206}}, // the reply
    {Kind::Light, {33, 250, 120, 15}}, // "Respond"
    {Kind::Light, {33, 310, 120, 15}}, // "Racial info"
    {Kind::Frame, {36, 327, 56, 52}},  // the race
    {Kind::Dark, {96, 324, 252, 58}},  // race lines
    {Kind::Dark, {354, 324, 244, 58}}, // relations
};

// The relation scale under the marker at x 363 + 2r (r 0 to 100): hostile, neutral, friendly.
void RelationScale(const Sheet& s) {
    cairo_t* cr = s.Cr();
    const double y = s.Y(366);
    const struct {
        int from, to;
        uint32_t colour;
    } bands[] = {{0, 30, 0x8f3a3a}, {31, 70, 0x8f7a3a}, {71, 100, 0x3a8f5a}};
    for (const auto& b : bands) {
        cairo_rectangle(cr, s.X(363 + 2 * b.from), y, 2 * (b.to - b.from) + 1, 12);
        SetColour(cr, Hex(b.colour, 0.55));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, s.X(362) + 0.5, y - 0.5, 203, 13);
    SetColour(cr, Hex(palette::Edge, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A scope with the contact's blip, left of the four choices.
void EncounterScope(const Sheet& s) {
    cairo_t* cr = s.Cr();
    const double cx = s.X(232);
    const double cy = s.Y(262);
    cairo_arc(cr, cx, cy, 34, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 0.01, 0.03, 0.04);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(palette::Edge, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int r : {11, 22}) {
        cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 0.3, 0.9, 0.6, 0.25);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, 33, -Pi / 2, -Pi / 6);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.3, 0.9, 0.6, 0.18);
    cairo_fill(cr);
    Glow(cr, cx + 14, cy - 12, 6, Hex(0xffb070, 0.9));
    cairo_arc(cr, cx + 14, cy - 12, 1.8, 0, 2 * Pi);
    cairo_set_source_rgb(cr, 1, 0.8, 0.5);
    cairo_fill(cr);
}

constexpr Element kCombatSetup[] = {
    {Kind::Label, {45, 52, 0, 7}, "YOUR SHIPS"},
    {Kind::Dark, {42, 76, 234, 83}},    // the player's groups
    {Kind::Dark, {305, 62, 212, 78}},   // planet, asteroids, forces, location
    {Kind::Frame, {522, 82, 56, 52}},   // the enemy's race
    {Kind::Light, {105, 247, 196, 15}}, // the player's slots' classes
    {Kind::Light, {105, 284, 196, 15}},
    {Kind::Light, {105, 320, 196, 15}},
    {Kind::Light, {105, 390, 196, 15}}, // the enemy's
    {Kind::Light, {105, 426, 196, 15}},
    {Kind::Light, {105, 463, 196, 15}},
    {Kind::Light, {320, 261, 52, 15}}, // "Flagship", "Support"
    {Kind::Light, {394, 298, 52, 15}},
    {Kind::Light, {469, 334, 52, 15}},
    {Kind::Light, {469, 378, 52, 15}},
    {Kind::Light, {394, 414, 52, 15}},
    {Kind::Light, {320, 451, 52, 15}},
};

// Round sockets at the six ship slots, and the line between the two sides.
void CombatSlots(const Sheet& s) {
    cairo_t* cr = s.Cr();
    const struct {
        int x, y;
        uint32_t rim;
    } slots[] = {{344, 236, 0x4fc3ff}, {418, 273, 0x4fc3ff}, {492, 309, 0x4fc3ff},
                 {344, 495, 0xffb24a}, {418, 458, 0xffb24a}, {492, 422, 0xffb24a}};
    for (const auto& slot : slots) {
        cairo_arc(cr, s.X(slot.x), s.Y(slot.y), 25, 0, 2 * Pi);
        cairo_set_source_rgb(cr, 0.01, 0.015, 0.03);
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(slot.rim, 0.8));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, s.X(40), s.Y(365.5));
    cairo_line_to(cr, s.X(518), s.Y(365.5));
    SetColour(cr, Hex(palette::Edge, 0.4));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Caption(cr, "VS", s.X(240), s.Y(365), 12, Hex(0xffe8d0), Hex(palette::Warm), Align::Centre);
    Caption(cr, "ENEMY", s.X(45), s.Y(505), 8, Hex(0xffd0a0), Hex(palette::Warm), Align::Left);
}

constexpr Element kLogistics[] = {
    {Kind::Light, {126, 58, 114, 15}},  // "Cargo bay"
    {Kind::Light, {126, 226, 114, 15}}, // "VIP quarters"
    {Kind::Light, {262, 59, 244, 15}},  // "Blueprints available"
    {Kind::Dark, {270, 89, 232, 82}},   // the designs
    {Kind::Dark, {264, 187, 134, 28}},  // blueprints, RU
    {Kind::Light, {262, 226, 244, 15}}, // "Ships in fleet"
    {Kind::Dark, {270, 256, 232, 82}},  // the groups
    {Kind::Dark, {264, 354, 134, 28}},  // ships, crew
};

constexpr Element kDatabase[] = {
    {Kind::Label, {53, 40, 0, 7}, "CATEGORY"},
    {Kind::Dark, {166, 49, 232, 64}}, // four rows of entries
    // The entry's text and its picture: no frame, since the texts of races, characters and the rest
    // start within the width a vessel's schematic takes.
    {Kind::Dark, {45, 220, 553, 238}},
};

constexpr Element kFindStar[] = {
    {Kind::Dark, {218, 291, 264, 21}}, // the name typed so far
};

constexpr Element kTrade[] = {
    {Kind::Frame, {47, 72, 257, 198}}, // the partner's portrait
    {Kind::Dark, {325, 60, 199, 72}},  // race lines
    {Kind::Frame, {527, 67, 56, 52}},  // the race
    {Kind::Dark, {325, 136, 287, 47}}, // the terms
    {Kind::Dark, {325, 186, 287, 58}}, // your fleet
    {Kind::Label, {40, 280, 0, 7}, "BLUEPRINTS"},
    {Kind::Label, {377, 280, 0, 7}, "YOUR SHIPS"},
    {Kind::Dark, {40, 303, 230, 83}},  // blueprints
    {Kind::Dark, {40, 428, 230, 82}},  // ships for sale
    {Kind::Dark, {375, 303, 232, 81}}, // the player's groups
};

WindowArt Art(const Window& w, std::string_view title, std::span<const Element> e, std::array<int, 3> pages,
              bool close) {
    return {w, title, e, pages, close};
}

void Add(Registry& reg, const WindowArt& art, void (*extra)(const Sheet&) = nullptr,
         bool extraFirst = false) {
    reg.AddPicture(std::string(art.window.path), art.window.box.width, art.window.box.height, Key::Red,
                   [art, extra, extraFirst](cairo_t* cr, PictureContext& c) {
                       const Sheet sheet(cr, art.window);
                       if (extra && extraFirst) {
                           WindowPanel(cr, c, art.title, art.closeButton, sheet.X(300));
                           extra(sheet);
                           for (const Element& e : art.elements) {
                               sheet.Draw(e);
                           }
                           sheet.Sockets(art.pages, art.closeButton);
                           return;
                       }
                       DrawWindow(cr, c, art);
                       if (extra) {
                           extra(sheet);
                       }
                   });
}

} // namespace

void RegisterCampaignWindows(Registry& reg) {
    Add(reg, Art(PlanetList, "SURVEY", kPlanetList, {3, 4, -1}, true));
    Add(reg, Art(SystemInfo, "", kSystem, {2, 13, -1}, true), SystemScope, true);
    Add(reg, Art(LogBook, "MISSION LOGS", kLogBook, {11, -1, -1}, true), LogRows);
    Add(reg, Art(PlanetMenu, "PLANET", kPlanetMenu, {5, -1, -1}, true));
    Add(reg, Art(FleetInfo, "FLEET", kFleetInfo, {6, -1, -1}, true));
    Add(reg, Art(Communication, "COMMUNICATION", kCommunication, {8, -1, -1}, false), RelationScale);
    Add(reg, Art(Encounter, "ENCOUNTER", {}, {9, -1, -1}, false), EncounterScope);
    Add(reg, Art(CombatSetup, "COMBAT", kCombatSetup, {10, -1, -1}, false), CombatSlots, true);
    Add(reg, Art(Logistics, "LOGISTICS", kLogistics, {12, -1, -1}, true));
    Add(reg, Art(Database, "DATABASE", kDatabase, {17, -1, -1}, true));
    Add(reg, Art(FindStar, "FIND A STAR", kFindStar, {18, -1, -1}, false));
    Add(reg, Art(Trade, "TRADE", kTrade, {19, -1, -1}, true));
}

} // namespace artgen::campaign
