#include "Image.h"
#include "Wave.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace artgen {
namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b[at + i];
    }
    return v;
}

// One premultiplied ARGB pixel flattened alone.
Rgb FlattenOne(uint32_t argb, Key key, Rgb matte) {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1), cairo_surface_destroy);
    cairo_surface_flush(s.get());
    std::memcpy(cairo_image_surface_get_data(s.get()), &argb, 4);
    cairo_surface_mark_dirty(s.get());
    return Flatten(s.get(), key, matte).At(0, 0);
}

TEST(Flatten, ThresholdsCoverageAndKeepsContentOffTheKey) {
    struct Case {
        const char* what;
        uint32_t argb;
        Key key;
        Rgb matte;
        Rgb expected;
    };
    const Case cases[] = {
        {"transparent becomes black key", 0x00000000, Key::Black, {6, 8, 14}, {0, 0, 0}},
        {"coverage just under half is key", 0x7f7f7f7f, Key::Black, {6, 8, 14}, {0, 0, 0}},
        {"coverage of half is content over matte", 0x80404040, Key::Black, {6, 8, 14}, {67, 68, 71}},
        {"solid black content is nudged off black key", 0xff000000, Key::Black, {0, 0, 0}, {1, 1, 1}},
        {"transparent becomes red key", 0x00000000, Key::Red, {6, 8, 14}, {255, 0, 0}},
        {"solid red content is nudged off red key", 0xffff0000, Key::Red, {6, 8, 14}, {254, 0, 0}},
        {"black is fine content under a red key", 0xff000000, Key::Red, {0, 0, 0}, {0, 0, 0}},
        {"transparent becomes cyan key", 0x00000000, Key::Cyan, {6, 8, 14}, {0, 255, 255}},
        {"solid cyan content is nudged off cyan key", 0xff00ffff, Key::Cyan, {6, 8, 14}, {0, 254, 254}},
        {"no key composites everything over matte", 0x00000000, Key::None, {6, 8, 14}, {6, 8, 14}},
        {"no key keeps pure black", 0xff000000, Key::None, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Rgb got = FlattenOne(c.argb, c.key, c.matte);
        EXPECT_EQ(got, c.expected) << c.what << ": got " << int(got.r) << "," << int(got.g) << ","
                                   << int(got.b);
    }
}

TEST(Flatten, AntialiasedShapeOnKeyHasOnlyKeyOrOpaqueContent) {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32), cairo_surface_destroy);
    cairo_t* cr = cairo_create(s.get());
    cairo_arc(cr, 16, 16, 11.3, 0, 6.3);
    cairo_set_source_rgb(cr, 1, 0, 0); // content the colour of the key itself
    cairo_fill(cr);
    cairo_destroy(cr);
    const Image img = Flatten(s.get(), Key::Red, {6, 8, 14});
    int keyed = 0;
    for (const Rgb& p : img.pixels) {
        keyed += p == Rgb{255, 0, 0};
    }
    EXPECT_EQ(img.At(0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(img.At(16, 16), (Rgb{254, 0, 0}));
    // Keyed area is roughly the outside of the disc.
    EXPECT_NEAR(keyed, 32 * 32 - 3.14159 * 11.3 * 11.3, 12);
}

TEST(Bmp, WritesBottomUpPaddedRows) {
    Image img;
    img.width = 3; // 9 bytes per row, padded to 12
    img.height = 2;
    img.pixels = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}};
    const std::vector<uint8_t> b = EncodeBmp(img);
    ASSERT_EQ(b.size(), 54u + 24u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(Le(b, 2, 4), b.size());
    EXPECT_EQ(Le(b, 10, 4), 54u);
    EXPECT_EQ(Le(b, 18, 4), 3u);
    EXPECT_EQ(Le(b, 22, 4), 2u); // positive height: bottom-up
    EXPECT_EQ(Le(b, 28, 2), 24u);
    EXPECT_EQ(Le(b, 30, 4), 0u);
    // First stored row is the bottom one, in blue-green-red order, then three pad bytes.
    const std::vector<uint8_t> bottom(b.begin() + 54, b.begin() + 66);
    EXPECT_EQ(bottom, (std::vector<uint8_t>{12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0}));
    EXPECT_EQ(b[66], 3);
    EXPECT_EQ(b[68], 1);
}

TEST(Wave, WritesPcm16HeaderAndClipsSamples) {
    const std::vector<int16_t> pcm = ToPcm16({0.0f, 1.0f, -1.0f, 2.5f, -7.0f, 0.5f});
    EXPECT_EQ(pcm, (std::vector<int16_t>{0, 32767, -32767, 32767, -32767, 16384}));
    const std::vector<uint8_t> w = EncodeWav(pcm, 22050, 2);
    ASSERT_EQ(w.size(), 44u + 12u);
    EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
    EXPECT_EQ(Le(w, 4, 4), w.size() - 8);
    EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le(w, 20, 2), 1u);
    EXPECT_EQ(Le(w, 22, 2), 2u);
    EXPECT_EQ(Le(w, 24, 4), 22050u);
    EXPECT_EQ(Le(w, 28, 4), 22050u * 4);
    EXPECT_EQ(Le(w, 32, 2), 4u);
    EXPECT_EQ(Le(w, 34, 2), 16u);
    EXPECT_EQ(std::string(w.begin() + 36, w.begin() + 40), "data");
    EXPECT_EQ(Le(w, 40, 4), 12u);
    EXPECT_EQ(static_cast<int16_t>(Le(w, 46, 2)), 32767);
    EXPECT_THROW(EncodeWav({1, 2, 3}, 22050, 2), std::invalid_argument);
}

} // namespace
} // namespace artgen
