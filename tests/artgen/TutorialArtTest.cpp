#include "TutorialArt.h"
#include "Image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace artgen {
namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A portrait is shown keyed black and keyed cyan: whatever was drawn, neither colour may remain, and a
// corner left clear must not turn into the key when the picture is flattened.
TEST(TutorialPortrait, KeepsOffBothKeysAndFillsTheClearParts) {
    const uint32_t pixels[] = {0xff000000, 0xff00ffff, 0x00000000, 0x80004040, 0xff102030, 0xffffffff};
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 6, 1), cairo_surface_destroy);
    cairo_surface_flush(s.get());
    std::memcpy(cairo_image_surface_get_data(s.get()), pixels, sizeof pixels);
    cairo_surface_mark_dirty(s.get());
    ContextPtr cr(cairo_create(s.get()), cairo_destroy);
    tutorial::KeepOffKeys(cr.get());
    for (Key key : {Key::Black, Key::Cyan}) {
        const Image img = Flatten(s.get(), key, {0, 0, 0});
        for (int x = 0; x < img.width; ++x) {
            EXPECT_FALSE(img.At(x, 0) == (Rgb{0, 0, 0})) << "pixel " << x;
            EXPECT_FALSE(img.At(x, 0) == (Rgb{0, 255, 255})) << "pixel " << x;
        }
        EXPECT_EQ(img.At(4, 0), (Rgb{0x10, 0x20, 0x30})) << "other colours stay as drawn";
        EXPECT_EQ(img.At(5, 0), (Rgb{255, 255, 255}));
    }
}

} // namespace
} // namespace artgen
