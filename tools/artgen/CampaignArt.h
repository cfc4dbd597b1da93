// The pieces the campaign screen's window pictures are made of. Every box is in screen pixels, as the
// game's layout gives it; a Sheet draws it at its place in the window's picture.
#pragma once

#include "CampaignLayout.h"
#include "Draw.h"

#include <array>
#include <span>
#include <string_view>

namespace artgen::campaign {

enum class Kind {
    Dark,  // a dark field under grey text, lists and readouts
    Light, // a pale glass field under black text
    Frame, // a picture frame: a dark well with a lit double edge
    Label, // one of our own captions, small and engraved, left end at the box's corner
};

struct Element {
    Kind kind;
    Box box;
    std::string_view text = {};
};

// A window's picture: the steel panel, its title, the fields and frames, and a socket around every button
// of its views (page 0 buttons only where the window draws them, as with the close button).
struct WindowArt {
    const Window& window;
    std::string_view title;
    std::span<const Element> elements;
    std::array<int, 3> pages = {-1, -1, -1};
    bool closeButton = false;
};

class Sheet {
public:
    Sheet(cairo_t* cr, const Window& window) : cr_(cr), window_(window) {}

    cairo_t* Cr() const { return cr_; }
    // A screen point in the picture's pixels.
    double X(double x) const { return x - window_.box.x; }
    double Y(double y) const { return y - window_.box.y; }

    void Dark(Box b) const;
    void Light(Box b) const;
    void Frame(Box b) const;
    void Label(std::string_view text, double x, double y, double size = 8) const;
    void Draw(const Element& e) const;
    // The buttons of these pages, neighbours that touch sharing one socket.
    void Sockets(std::span<const int> pages, bool closeButton) const;

private:
    cairo_t* cr_;
    const Window& window_;
};

// The window's panel and title, filling the picture; the close button's tab at the top edge.
void WindowPanel(cairo_t* cr, PictureContext& c, std::string_view title, bool closeTab, double closeX);
// The whole window picture from its description.
void DrawWindow(cairo_t* cr, PictureContext& c, const WindowArt& art);

void RegisterCampaignWindows(Registry& reg);
void RegisterCampaignMap(Registry& reg);

} // namespace artgen::campaign
