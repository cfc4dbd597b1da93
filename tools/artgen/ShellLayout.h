// The shell screens' buttons where the game places them, and the sockets the backgrounds draw around
// them. A button's box is where its picture is drawn (centred, at the box's size) and where a click hits
// it, so the button pictures take their sizes from here and every socket is drawn from the same boxes;
// the data-set test holds these tables against the game's own screens. Plain numbers, no drawing.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

namespace artgen::shell {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr int Right() const { return x + width; } // one past the last column
    constexpr int Bottom() const { return y + height; }
    constexpr bool operator==(const Box&) const = default;
};

// The smallest box holding both.
constexpr Box Around(Box a, Box b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

constexpr Box Grown(Box b, int by) {
    return {b.x - by, b.y - by, b.width + 2 * by, b.height + 2 * by};
}

// One button in a screen's list order: its key, the picture it shows when the screen is created, its box.
struct Button {
    std::string_view key;
    std::string_view picture;
    Box box;
};

using Screen = std::span<const Button>;

inline constexpr std::array<Button, 7> Splash{{
    {"start", "start", {375, 320, 113, 23}},
    {"men_load", "men_load", {375, 347, 113, 23}},
    {"dog", "dog", {375, 374, 113, 23}},
    {"credits", "credits", {375, 401, 113, 23}},
    {"men_options", "men_options", {375, 428, 113, 23}},
    {"exit", "exit", {375, 455, 113, 23}},
    {"back", "back", {50, 30, 59, 23}},
}};

inline constexpr std::array<Button, 4> Selector{{
    {"canc_but", "canc_but", {290, 413, 73, 18}},
    {"cont_but", "cont_but", {454, 413, 73, 18}},
    {"scroll_up", "scroll_up", {290, 218, 236, 12}},
    {"scroll_down", "scroll_down", {290, 399, 236, 12}},
}};

inline constexpr std::array<Button, 21> Options{{
    {"op1", "op1", {293, 247, 243, 23}},    {"op2", "op2", {293, 274, 243, 23}},
    {"op3", "op3", {293, 301, 243, 23}},    {"op4", "op4", {293, 328, 163, 23}},
    {"op5", "op5", {293, 355, 163, 23}},    {"op6", "op6", {293, 382, 163, 23}},
    {"op7", "op7", {293, 409, 163, 23}},    {"op8", "op8", {293, 436, 163, 23}},
    {"op9", "op9", {293, 463, 243, 23}},    {"op10", "op10", {293, 490, 243, 23}},
    {"op11", "op11", {293, 517, 243, 23}},  {"ar4_l", "opa_l", {460, 328, 24, 23}},
    {"ar4_r", "opa_r", {512, 328, 24, 23}}, {"ar5_l", "opa_l", {460, 355, 24, 23}},
    {"ar5_r", "opa_r", {512, 355, 24, 23}}, {"ar6_l", "opa_l", {460, 382, 24, 23}},
    {"ar6_r", "opa_r", {512, 382, 24, 23}}, {"ar7_l", "opa_l", {460, 409, 24, 23}},
    {"ar7_r", "opa_r", {512, 409, 24, 23}}, {"ar8_l", "opa_l", {460, 436, 24, 23}},
    {"ar8_r", "opa_r", {512, 436, 24, 23}},
}};

inline constexpr std::array<Button, 25> Dogfight{{
    {"PlanetsRight", "a_right_big", {750, 85, 12, 104}},
    {"PlanetsLeft", "a_left_big", {322, 85, 12, 104}},
    {"RacesLeft", "a_left", {42, 87, 12, 54}},
    {"RacesRight", "a_right", {279, 87, 12, 54}},
    {"ShipsLeft", "a_left", {42, 191, 12, 54}},
    {"ShipsRight", "a_right", {279, 191, 12, 54}},
    {"AstLeft", "opa_l", {127, 488, 24, 23}},
    {"AstRight", "opa_r", {253, 488, 24, 23}},
    {"Plus1", "plus", {538, 300, 26, 11}},
    {"Minus1", "minus", {566, 300, 26, 11}},
    {"Plus2", "plus", {612, 337, 26, 11}},
    {"Minus2", "minus", {640, 337, 26, 11}},
    {"Plus3", "plus", {686, 373, 26, 11}},
    {"Minus3", "minus", {714, 373, 26, 11}},
    {"Plus4", "plus1", {538, 464, 26, 11}},
    {"Minus4", "minus1", {566, 464, 26, 11}},
    {"Plus5", "plus1", {612, 427, 26, 11}},
    {"Minus5", "minus1", {640, 427, 26, 11}},
    {"Plus6", "plus1", {686, 391, 26, 11}},
    {"Minus6", "minus1", {714, 391, 26, 11}},
    {"mod_sel", "mod_selector", {56, 518, 221, 23}},
    {"Side1AI", "noAI", {689, 257, 73, 34}},
    {"Side2AI", "AI", {689, 484, 73, 34}},
    {"Back", "bback", {35, 25, 59, 23}},
    {"Start", "bstart", {710, 25, 59, 23}},
}};

// The box of the button with that key (exact letter case, as written above).
constexpr Box BoxOf(Screen screen, std::string_view key) {
    for (const Button& b : screen) {
        if (b.key == key) {
            return b.box;
        }
    }
    throw std::out_of_range("no shell button with that key");
}

// The size a picture must have: the box of the first button showing it.
constexpr Box SizeOf(Screen screen, std::string_view picture) {
    for (const Button& b : screen) {
        if (b.picture == picture) {
            return {0, 0, b.box.width, b.box.height};
        }
    }
    throw std::out_of_range("no shell button shows that picture");
}

// A picture drawn at one size only: every button showing it has a box of the same size.
constexpr bool PicturesHaveOneSize(Screen screen) {
    for (const Button& b : screen) {
        const Box size = SizeOf(screen, b.picture);
        if (size.width != b.box.width || size.height != b.box.height) {
            return false;
        }
    }
    return true;
}

static_assert(PicturesHaveOneSize(Splash) && PicturesHaveOneSize(Selector) && PicturesHaveOneSize(Options) &&
              PicturesHaveOneSize(Dogfight));

// The backgrounds with sockets, and where the screen draws each (its top-left corner on the screen).
enum class Backdrop { Menu, Credits, Options, Selector, Dogfight };

struct BackdropFile {
    Backdrop backdrop;
    std::string_view path;
    int x, y;
};

// The dogfight set-up draws its mask over the carousels, so both of its pictures carry the sockets.
inline constexpr std::array<BackdropFile, 6> BackdropFiles{{
    {Backdrop::Menu, "graphics/lgamemenu.img", 0, 0},
    {Backdrop::Credits, "graphics/credits.img", 0, 0},
    {Backdrop::Options, "graphics/options.img", 0, 0},
    {Backdrop::Selector, "graphics/selector.img", 270, 150},
    {Backdrop::Dogfight, "graphics/lgui.img", 0, 0},
    {Backdrop::Dogfight, "graphics/lgui_mask.img", 0, 0},
}};

// A recess in a background around one button, or around a pair side by side; its outline lies `margin`
// pixels outside the buttons' box on every side.
struct Socket {
    Backdrop backdrop;
    Screen screen;
    std::string_view first, second; // second empty: one button
    int margin;

    constexpr Box Framed() const {
        const Box a = BoxOf(screen, first);
        return second.empty() ? a : Around(a, BoxOf(screen, second));
    }
    // The socket's whole rectangle in screen pixels, outline included.
    constexpr Box Outline() const { return Grown(Framed(), margin); }
};

inline constexpr std::array<Socket, 32> Sockets{{
    {Backdrop::Menu, Splash, "start", "", 2},
    {Backdrop::Menu, Splash, "men_load", "", 2},
    {Backdrop::Menu, Splash, "dog", "", 2},
    {Backdrop::Menu, Splash, "credits", "", 2},
    {Backdrop::Menu, Splash, "men_options", "", 2},
    {Backdrop::Menu, Splash, "exit", "", 2},
    {Backdrop::Credits, Splash, "back", "", 4},
    {Backdrop::Selector, Selector, "canc_but", "", 2},
    {Backdrop::Selector, Selector, "cont_but", "", 2},
    {Backdrop::Options, Options, "op1", "", 2},
    {Backdrop::Options, Options, "op2", "", 2},
    {Backdrop::Options, Options, "op3", "", 2},
    {Backdrop::Options, Options, "op4", "ar4_r", 2},
    {Backdrop::Options, Options, "op5", "ar5_r", 2},
    {Backdrop::Options, Options, "op6", "ar6_r", 2},
    {Backdrop::Options, Options, "op7", "ar7_r", 2},
    {Backdrop::Options, Options, "op8", "ar8_r", 2},
    {Backdrop::Options, Options, "op9", "", 2},
    {Backdrop::Options, Options, "op10", "", 2},
    {Backdrop::Options, Options, "op11", "", 2},
    {Backdrop::Dogfight, Dogfight, "Back", "", 2},
    {Backdrop::Dogfight, Dogfight, "Start", "", 2},
    {Backdrop::Dogfight, Dogfight, "AstLeft", "AstRight", 2},
    {Backdrop::Dogfight, Dogfight, "mod_sel", "", 2},
    {Backdrop::Dogfight, Dogfight, "Side1AI", "", 2},
    {Backdrop::Dogfight, Dogfight, "Side2AI", "", 2},
    // The slot buttons sit close to their labels: a one-pixel margin leaves room for the label plates.
    {Backdrop::Dogfight, Dogfight, "Plus1", "Minus1", 1},
    {Backdrop::Dogfight, Dogfight, "Plus2", "Minus2", 1},
    {Backdrop::Dogfight, Dogfight, "Plus3", "Minus3", 1},
    {Backdrop::Dogfight, Dogfight, "Plus4", "Minus4", 1},
    {Backdrop::Dogfight, Dogfight, "Plus5", "Minus5", 1},
    {Backdrop::Dogfight, Dogfight, "Plus6", "Minus6", 1},
}};

} // namespace artgen::shell
