// The kit's larger pieces: crystal facets, circuit lines, rivets and plates, and the registration of a
// ship class's two pictures.
#include "ShipsKit.h"

#include <algorithm>
#include <string>

namespace artgen::ships {

void Facet(cairo_t* cr, Pt tip, Pt left, Pt tail, Pt right, Colour c) {
    Poly(cr, {tip, right, tail});
    cairo_set_source_rgb(cr, std::min(1.0, c.r * 1.25 + 0.1), std::min(1.0, c.g * 1.25 + 0.1),
                         std::min(1.0, c.b * 1.25 + 0.1));
    cairo_fill(cr);
    Poly(cr, {tip, left, tail});
    cairo_set_source_rgb(cr, c.r * 0.6, c.g * 0.6, c.b * 0.7);
    cairo_fill(cr);
    Poly(cr, {tip, right, tail, left});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_width(cr, 1.8);
    cairo_set_source_rgba(cr, 0.92, 0.98, 1, 0.95);
    cairo_stroke(cr);
}

void Circuit(cairo_t* cr, std::initializer_list<Pt> pts, bool bright) {
    Highlight(cr, pts, bright ? draw::Hex(0xff6050) : Colour{AurexRed.r, AurexRed.g, AurexRed.b, 0.9},
              bright ? 3 : 2);
}

void Rivets(cairo_t* cr, double x0, double y0, double x1, double y1, int n, double radius) {
    for (int i = 0; i < n; ++i) {
        const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
        cairo_arc(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, 0, 2 * Pi);
    }
    cairo_set_source_rgba(cr, 0.95, 0.8, 0.6, 0.8);
    cairo_fill(cr);
}

void Slab(cairo_t* cr, double x, double y, double w, double h, Colour c) {
    cairo_rectangle(cr, x, y, w, h);
    LitFill(cr, c, w / 2, 2, y, y + h);
}

void AddShipPictures(Registry& reg, const ShipArt& ship) {
    const ShipDraw fn = ship.draw;
    reg.AddPicture(std::string("ships/") + ship.file + ".img", ship.width, ship.height, Key::Black,
                   [fn](cairo_t* cr, PictureContext& ctx) { fn(cr, ctx, false); });
    reg.AddPicture(std::string("ships/") + ship.file + "_fr.img", ship.width, ship.height, Key::Black,
                   [ship](cairo_t* cr, PictureContext& ctx) {
                       ship.draw(cr, ctx, true); // leaves the design space set up
                       for (const Muzzle& m : ship.muzzles) {
                           if (m.r > 0) {
                               Flash(cr, m.x, m.y, m.r * 1.6, draw::Hex(m.colour));
                           }
                       }
                   });
}

} // namespace artgen::ships
