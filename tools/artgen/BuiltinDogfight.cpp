// The dogfight set-up's own buttons. Side one's fleet controls glow cyan, side two's amber.
#include "Builtin.h"
#include "Draw.h"

#include <string>

namespace artgen {

namespace {

using namespace draw;

const Colour SideOne = Hex(palette::Accent);
const Colour SideTwo = Hex(palette::Warm);

void Add(Registry& reg, const std::string& name, int w, int h, DrawFn fn) {
    reg.AddPicture(BuiltinPath("dximagelistdf", name), w, h, Key::Red, std::move(fn));
}

// A small button with a plus or minus sign in the side's colour.
DrawFn SignButton(bool plus, Colour colour) {
    return [plus, colour](cairo_t* cr, PictureContext& c) {
        ButtonStyle style;
        style.radius = 3;
        Button(cr, 0, 0, c.width, c.height, "", Look::Plain, style);
        const double cx = c.width / 2.0;
        const double cy = c.height / 2.0;
        SetColour(cr, colour);
        cairo_rectangle(cr, cx - 4.5, cy - 1, 9, 2);
        if (plus) {
            cairo_rectangle(cr, cx - 1, cy - 3.5, 2, 7);
        }
        cairo_fill(cr);
    };
}

} // namespace

void RegisterBuiltinDogfight(Registry& reg) {
    const struct {
        const char* name;
        int h;
        Direction dir;
    } arrows[] = {
        {"a_left", 54, Direction::Left},
        {"a_right", 54, Direction::Right},
        {"a_left_big", 104, Direction::Left},
        {"a_right_big", 104, Direction::Right},
    };
    for (const auto& a : arrows) {
        const Direction dir = a.dir;
        Add(reg, a.name, 12, a.h, [dir](cairo_t* cr, PictureContext& c) {
            ArrowButton(cr, 0, 0, c.width, c.height, dir, Look::Plain);
        });
    }
    Add(reg, "opa_l", 24, 23, [](cairo_t* cr, PictureContext& c) {
        ArrowButton(cr, 0, 0, c.width, c.height, Direction::Left, Look::Plain);
    });
    Add(reg, "opa_r", 24, 23, [](cairo_t* cr, PictureContext& c) {
        ArrowButton(cr, 0, 0, c.width, c.height, Direction::Right, Look::Plain);
    });
    Add(reg, "bback", 59, 23,
        [](cairo_t* cr, PictureContext& c) { Button(cr, 0, 0, c.width, c.height, "BACK", Look::Plain); });
    Add(reg, "bstart", 59, 23, [](cairo_t* cr, PictureContext& c) {
        ButtonStyle style;
        style.accent = Hex(0x3fbf6a);
        Button(cr, 0, 0, c.width, c.height, "START", Look::Lit, style);
    });
    Add(reg, "plus", 26, 11, SignButton(true, SideOne));
    Add(reg, "minus", 26, 11, SignButton(false, SideOne));
    Add(reg, "plus1", 26, 11, SignButton(true, SideTwo));
    Add(reg, "minus1", 26, 11, SignButton(false, SideTwo));
    Add(reg, "AI", 73, 34, [](cairo_t* cr, PictureContext& c) {
        ButtonStyle style;
        style.fontSize = 11;
        style.accent = Hex(0xd06a3a);
        Button(cr, 0, 0, c.width, c.height, "COMPUTER", Look::Lit, style);
    });
    Add(reg, "noAI", 73, 34, [](cairo_t* cr, PictureContext& c) {
        ButtonStyle style;
        style.fontSize = 11;
        Button(cr, 0, 0, c.width, c.height, "PLAYER", Look::Plain, style);
    });
    Add(reg, "mod_selector", 221, 23,
        [](cairo_t* cr, PictureContext& c) { Button(cr, 0, 0, c.width, c.height, "ADD-ONS", Look::Plain); });
}

} // namespace artgen
