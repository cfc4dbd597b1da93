// The campaign screen's pictures: the star map, the side panel and the 12 windows over the map.
#include "CampaignArt.h"

#include "Scenery.h"

#include <algorithm>
#include <string>
#include <vector>

namespace artgen {

void RegisterCampaignScreens(Registry& reg) {
    campaign::RegisterCampaignMap(reg);
    campaign::RegisterCampaignWindows(reg);
}

namespace campaign {

namespace {

using namespace draw;

constexpr int kSocketMargin = 2;

bool Touch(Box a, Box b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

} // namespace

void Sheet::Dark(Box b) const {
    Inset(cr_, X(b.x), Y(b.y), b.width, b.height);
}

void Sheet::Light(Box b) const {
    scenery::Readout(cr_, X(b.x), Y(b.y), b.width, b.height);
}

void Sheet::Frame(Box b) const {
    const double x = X(b.x), y = Y(b.y);
    cairo_save(cr_);
    cairo_rectangle(cr_, x, y, b.width, b.height);
    cairo_set_source_rgb(cr_, 0.01, 0.015, 0.03);
    cairo_fill(cr_);
    cairo_set_line_width(cr_, 1);
    cairo_rectangle(cr_, x + 0.5, y + 0.5, b.width - 1, b.height - 1);
    SetColour(cr_, Hex(palette::Edge, 0.8));
    cairo_stroke(cr_);
    cairo_rectangle(cr_, x - 1.5, y - 1.5, b.width + 3, b.height + 3);
    SetColour(cr_, Hex(palette::Accent, 0.35));
    cairo_stroke(cr_);
    // Corner ticks, as on a viewfinder.
    const double t = std::min(8.0, std::min(b.width, b.height) / 4.0);
    SetColour(cr_, Hex(palette::EdgeBright, 0.8));
    for (const auto& [cx, cy, dx, dy] : {std::array<double, 4>{x - 1.5, y - 1.5, 1, 1},
                                         {x + b.width + 1.5, y - 1.5, -1, 1},
                                         {x - 1.5, y + b.height + 1.5, 1, -1},
                                         {x + b.width + 1.5, y + b.height + 1.5, -1, -1}}) {
        cairo_move_to(cr_, cx + dx * t, cy);
        cairo_line_to(cr_, cx, cy);
        cairo_line_to(cr_, cx, cy + dy * t);
    }
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void Sheet::Label(std::string_view text, double x, double y, double size) const {
    Caption(cr_, std::string(text), X(x), Y(y), size, Hex(0x9fc4e0), Hex(palette::Accent), Align::Left);
}

void Sheet::Draw(const Element& e) const {
    switch (e.kind) {
    case Kind::Dark:
        Dark(e.box);
        break;
    case Kind::Light:
        Light(e.box);
        break;
    case Kind::Frame:
        Frame(e.box);
        break;
    case Kind::Label:
        Label(e.text, e.box.x, e.box.y, e.box.height > 0 ? e.box.height : 8);
        break;
    }
}

void Sheet::Sockets(std::span<const int> pages, bool closeButton) const {
    std::vector<Box> sockets;
    for (const Button& b : Buttons) {
        const bool mine = b.page != 0 && std::find(pages.begin(), pages.end(), b.page) != pages.end();
        const bool close = closeButton && b.key == "close_menu";
        if (b.picture == "launch" && mine) {
            // The round launch button sits in a round socket.
            const double r = b.box.width / 2.0 + kSocketMargin;
            cairo_arc(cr_, X(b.box.x + b.box.width / 2.0), Y(b.box.y + b.box.height / 2.0), r, 0, 2 * Pi);
            cairo_set_source_rgba(cr_, 0.01, 0.02, 0.05, 0.85);
            cairo_fill_preserve(cr_);
            SetColour(cr_, Hex(palette::Edge, 0.7));
            cairo_set_line_width(cr_, 1);
            cairo_stroke(cr_);
        } else if (mine || close) {
            sockets.push_back(shell::Grown(b.box, kSocketMargin));
        }
    }
    // Stacked buttons share one socket.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < sockets.size() && !merged; ++i) {
            for (size_t j = i + 1; j < sockets.size(); ++j) {
                if (Touch(sockets[i], sockets[j])) {
                    sockets[i] = shell::Around(sockets[i], sockets[j]);
                    sockets.erase(sockets.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    for (const Box& s : sockets) {
        Dark(s);
    }
}

void WindowPanel(cairo_t* cr, PictureContext& c, std::string_view title, bool closeTab, double closeX) {
    PanelStyle panel;
    panel.cut = 10;
    panel.opacity = 0.97;
    SteelPanel(cr, 1, 1, c.width - 5, c.height - 6, panel);
    if (closeTab) {
        // A small raised tab under the close button on the top edge.
        ChamferRect(cr, closeX - 6, 0.5, 53, 14, 4);
        cairo_set_source_rgb(cr, 0.09, 0.12, 0.17);
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(palette::Edge, 0.8));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    if (!title.empty()) {
        const double left = 18;
        const double width = TextWidth(cr, std::string(title), 10);
        Caption(cr, std::string(title), left, 11, 10, Hex(0xd8ecff), Hex(palette::Accent), Align::Left);
        // A rule from the title towards the right edge, broken by the close tab.
        cairo_set_line_width(cr, 1);
        SetColour(cr, Hex(palette::Edge, 0.45));
        const double y = 11.5;
        const double start = left + width + 8;
        const double gapLeft = closeTab ? closeX - 10 : c.width - 16;
        const double gapRight = closeTab ? closeX + 51 : c.width - 16;
        if (gapLeft > start) {
            cairo_move_to(cr, start, y);
            cairo_line_to(cr, gapLeft, y);
        }
        if (c.width - 16 > gapRight) {
            cairo_move_to(cr, gapRight, y);
            cairo_line_to(cr, c.width - 16, y);
        }
        cairo_stroke(cr);
    }
}

void DrawWindow(cairo_t* cr, PictureContext& c, const WindowArt& art) {
    const Sheet sheet(cr, art.window);
    WindowPanel(cr, c, art.title, art.closeButton, sheet.X(300));
    for (const Element& e : art.elements) {
        sheet.Draw(e);
    }
    sheet.Sockets(art.pages, art.closeButton);
}

} // namespace campaign
} // namespace artgen
