// The shell's own list: menu, credits, options and selector buttons, and the pointer.
#include "Builtin.h"
#include "Draw.h"

#include <string>

namespace artgen {

namespace {

using namespace draw;

void AddLabelled(Registry& reg, const std::string& name, int w, int h, const std::string& label, Look look,
                 Colour accent = Hex(palette::Accent)) {
    reg.AddPicture(BuiltinPath("dximagelistmain", name), w, h, Key::Red,
                   [label, look, accent](cairo_t* cr, PictureContext& c) {
                       ButtonStyle style;
                       style.accent = accent;
                       Button(cr, 0, 0, c.width, c.height, label, look, style);
                   });
}

void DrawCursor(cairo_t* cr, PictureContext&) {
    // Arrow with its tip on the top-left pixel, the hot spot.
    cairo_move_to(cr, 0.5, 0.5);
    cairo_line_to(cr, 0.5, 17);
    cairo_line_to(cr, 4.8, 13);
    cairo_line_to(cr, 8.2, 20.5);
    cairo_line_to(cr, 11, 19.2);
    cairo_line_to(cr, 7.7, 12);
    cairo_line_to(cr, 13.5, 12);
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 12, 20);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.92, 0.98, 1.0);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.35, 0.72, 0.95);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_source_rgb(cr, 0.04, 0.08, 0.16);
    cairo_stroke(cr);
}

} // namespace

void RegisterBuiltinMain(Registry& reg) {
    struct Entry {
        const char* name;
        int w;
        const char* label;
    };
    // Main menu, credits and selector buttons.
    const Entry menu[] = {
        {"start", 113, "NEW GAME"},  {"men_load", 113, "LOAD GAME"},  {"dog", 113, "DOGFIGHT"},
        {"credits", 113, "CREDITS"}, {"men_options", 113, "OPTIONS"}, {"exit", 113, "EXIT"},
        {"back", 59, "BACK"},
    };
    for (const Entry& e : menu) {
        AddLabelled(reg, e.name, e.w, 23, e.label, Look::Plain);
    }
    // Options: the first three and last three rows are wide, the five settings leave room for arrows.
    const Entry options[] = {
        {"op1", 243, "RETURN"},     {"op2", 243, "LOAD GAME"},     {"op3", 243, "SAVE GAME"},
        {"op4", 163, "GAMMA"},      {"op5", 163, "SOUND EFFECTS"}, {"op6", 163, "MUSIC"},
        {"op7", 163, "GAME SPEED"}, {"op8", 163, "SHIP POINTERS"}, {"op9", 243, "END BATTLE"},
        {"op10", 243, "MAIN MENU"}, {"op11", 243, "EXIT GAME"},
    };
    for (const Entry& e : options) {
        AddLabelled(reg, e.name, e.w, 23, e.label, Look::Plain);
    }
    reg.AddPicture(BuiltinPath("dximagelistmain", "opa_l"), 24, 23, Key::Red,
                   [](cairo_t* cr, PictureContext& c) {
                       ArrowButton(cr, 0, 0, c.width, c.height, Direction::Left, Look::Plain);
                   });
    reg.AddPicture(BuiltinPath("dximagelistmain", "opa_r"), 24, 23, Key::Red,
                   [](cairo_t* cr, PictureContext& c) {
                       ArrowButton(cr, 0, 0, c.width, c.height, Direction::Right, Look::Plain);
                   });
    AddLabelled(reg, "cont_but", 73, 18, "CONTINUE", Look::Lit);
    AddLabelled(reg, "canc_but", 73, 18, "CANCEL", Look::Plain);
    reg.AddPicture(
        BuiltinPath("dximagelistmain", "scroll_up"), 236, 12, Key::Red,
        [](cairo_t* cr, PictureContext& c) { ScrollButton(cr, 0, 0, c.width, c.height, Direction::Up); });
    reg.AddPicture(
        BuiltinPath("dximagelistmain", "scroll_down"), 236, 12, Key::Red,
        [](cairo_t* cr, PictureContext& c) { ScrollButton(cr, 0, 0, c.width, c.height, Direction::Down); });
    reg.AddPicture(BuiltinPath("dximagelistmain", "cursor"), 16, 22, Key::Black, DrawCursor);
}

} // namespace artgen
