// The dogfight set-up's own buttons. Side one's fleet controls glow cyan, side two's amber.
#include "Builtin.h"
#include "Draw.h"
#include "ShellLayout.h"

#include <string>

namespace artgen {

namespace {

using namespace draw;

const Colour SideOne = Hex(palette::Accent);
const Colour SideTwo = Hex(palette::Warm);

// At the size of the boxes that show it.
void Add(Registry& reg, const std::string& name, DrawFn fn) {
    const shell::Box size = shell::SizeOf(shell::Dogfight, name);
    reg.AddPicture(BuiltinPath("dximagelistdf", name), size.width, size.height, Key::Red, std::move(fn));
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
        Direction dir;
    } arrows[] = {
        {"a_left", Direction::Left},
        {"a_right", Direction::Right},
        {"a_left_big", Direction::Left},
        {"a_right_big", Direction::Right},
    };
    for (const auto& a : arrows) {
        const Direction dir = a.dir;
        Add(reg, a.name, [dir](cairo_t* cr, PictureContext& c) {
            ArrowButton(cr, 0, 0, c.width, c.height, dir, Look::Plain);
        });
    }
    Add(reg, "opa_l", [](cairo_t* cr, PictureContext& c) {
        ArrowButton(cr, 0, 0, c.width, c.height, Direction::Left, Look::Plain);
    });
    Add(reg, "opa_r", [](cairo_t* cr, PictureContext& c) {
        ArrowButton(cr, 0, 0, c.width, c.height, Direction::Right, Look::Plain);
    });
    Add(reg, "bback",
        [](cairo_t* cr, PictureContext& c) { Button(cr, 0, 0, c.width, c.height, "BACK", Look::Plain); });
    Add(reg, "bstart", [](cairo_t* cr, PictureContext& c) {
        ButtonStyle style;
        style.accent = Hex(0x3fbf6a);
        Button(cr, 0, 0, c.width, c.height, "START", Look::Lit, style);
    });
    Add(reg, "plus", SignButton(true, SideOne));
    Add(reg, "minus", SignButton(false, SideOne));
    Add(reg, "plus1", SignButton(true, SideTwo));
    Add(reg, "minus1", SignButton(false, SideTwo));
    Add(reg, "AI", [](cairo_t* cr, PictureContext& c) {
        ButtonStyle style;
        style.fontSize = 11;
        style.accent = Hex(0xd06a3a);
        Button(cr, 0, 0, c.width, c.height, "COMPUTER", Look::Lit, style);
    });
    Add(reg, "noAI", [](cairo_t* cr, PictureContext& c) {
        ButtonStyle style;
        style.fontSize = 11;
        Button(cr, 0, 0, c.width, c.height, "PLAYER", Look::Plain, style);
    });
    Add(reg, "mod_selector",
        [](cairo_t* cr, PictureContext& c) { Button(cr, 0, 0, c.width, c.height, "ADD-ONS", Look::Plain); });
}

} // namespace artgen
