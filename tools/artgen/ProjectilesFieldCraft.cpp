// The field craft's shots in graphics/projectiles/ (listed in projs.kvl): the spike driver's red-hot
// spike, pointing up at three times its size at the far zoom.
#include "BattleArt.h"
#include "ShipsKit.h"

namespace artgen {
namespace {

using namespace ships;

// A narrow spike glowing white-hot at the point and red along the shaft.
void DrawSpike(cairo_t* cr, PictureContext& ctx) {
    const double w = ctx.width, h = ctx.height;
    Poly(cr, {{w / 2, 0}, {w - 0.5, h * 0.55}, {w * 0.7, h - 0.5}, {w * 0.3, h - 0.5}, {0.5, h * 0.55}});
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 1, 0.55, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.75, 0.08, 0.06);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Poly(cr, {{w / 2, h * 0.08}, {w * 0.62, h * 0.5}, {w / 2, h * 0.8}, {w * 0.38, h * 0.5}});
    cairo_set_source_rgb(cr, 1, 0.95, 0.8);
    cairo_fill(cr);
}

} // namespace

void RegisterFieldProjectiles(Registry& reg) {
    reg.AddPicture("graphics/projectiles/spike_red.img", 9, 21, Key::Black, DrawSpike);
}

} // namespace artgen
