#include "platform/Bitmap.h"
#include "common/Error.h"
#include "platform/Color.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zt {
namespace {

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// A BI_RGB bitmap written by hand: rows top first as packed bytes, padded here to four bytes.
std::vector<uint8_t> HandMadeBitmap(int bits, int width, int height, const std::vector<uint32_t>& palette,
                                    const std::vector<std::vector<uint8_t>>& rows, bool topDown = false) {
    std::vector<uint8_t> pixels;
    for (int r = 0; r < height; ++r) {
        const auto& row = rows[static_cast<size_t>(topDown ? r : height - 1 - r)];
        pixels.insert(pixels.end(), row.begin(), row.end());
        while (pixels.size() % 4 != 0) {
            pixels.push_back(0);
        }
    }
    const uint32_t offset = 54 + 4 * static_cast<uint32_t>(palette.size());
    std::vector<uint8_t> out = {'B', 'M'};
    Put(out, offset + static_cast<uint32_t>(pixels.size()), 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    Put(out, 40, 4);
    Put(out, static_cast<uint32_t>(width), 4);
    Put(out, static_cast<uint32_t>(topDown ? -height : height), 4);
    Put(out, 1, 2);
    Put(out, static_cast<uint32_t>(bits), 2);
    Put(out, 0, 4);
    Put(out, static_cast<uint32_t>(pixels.size()), 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, static_cast<uint32_t>(palette.size()), 4);
    Put(out, 0, 4);
    for (uint32_t entry : palette) {
        Put(out, entry, 4); // blue, green, red, 0
    }
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// The file header and the old 12-byte header, without pixels or palette: 26 bytes.
std::vector<uint8_t> OldHeaderBitmap(int bits, uint32_t width, uint32_t height) {
    std::vector<uint8_t> out = {'B', 'M'};
    Put(out, 26, 4);
    Put(out, 0, 4);
    Put(out, 26, 4);
    Put(out, 12, 4);
    Put(out, width, 2);
    Put(out, height, 2);
    Put(out, 1, 2);
    Put(out, static_cast<uint32_t>(bits), 2);
    return out;
}

long PeakMemoryKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::vector<uint32_t> Pixels(const Surface& s) {
    return {s.Pixels(), s.Pixels() + static_cast<size_t>(s.Width()) * s.Height()};
}

TEST(Bitmap, EveryDepthLoadsInto32BitPixels) {
    const uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF, black = 0;
    struct Case {
        std::string name;
        std::vector<uint8_t> file;
        std::vector<uint32_t> expected; // 3 x 2, top row first
    };
    const std::vector<Case> cases = {
        {"1 bit",
         HandMadeBitmap(1, 3, 2, {black, white}, {{0b10100000}, {0b01000000}}),
         {white, black, white, black, white, black}},
        {"4 bit",
         HandMadeBitmap(4, 3, 2, {black, red, green, blue}, {{0x12, 0x30}, {0x32, 0x10}}),
         {red, green, blue, blue, green, red}},
        {"8 bit",
         HandMadeBitmap(8, 3, 2, {black, red, green, blue}, {{1, 2, 3}, {3, 0, 1}}),
         {red, green, blue, blue, black, red}},
        {"16 bit",
         HandMadeBitmap(16, 3, 2, {}, {{0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00}, {0xFF, 0x7F, 0, 0, 0x00, 0x7C}}),
         {red, green, blue, white, black, red}},
        {"24 bit",
         HandMadeBitmap(24, 3, 2, {}, {{0, 0, 255, 0, 255, 0, 255, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}),
         {red, green, blue, 0x030201, 0x060504, 0x090807}},
        {"24 bit top down",
         HandMadeBitmap(24, 3, 2, {}, {{0, 0, 255, 0, 255, 0, 255, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, true),
         {red, green, blue, 0x030201, 0x060504, 0x090807}},
        {"32 bit",
         HandMadeBitmap(
             32, 3, 2, {},
             {{0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0}, {9, 8, 7, 0xFF, 0, 0, 0, 0, 255, 255, 255, 0}}),
         {red, green, blue, 0x070809, black, white}},
    };
    for (const Case& c : cases) {
        Surface image;
        ASSERT_NO_THROW(image = Bitmap::LoadFromMemory(c.file)) << c.name;
        EXPECT_EQ(image.Width(), 3) << c.name;
        EXPECT_EQ(image.Height(), 2) << c.name;
        EXPECT_EQ(Pixels(image), c.expected) << c.name;
    }
}

TEST(Bitmap, InvalidDataRaisesTheBitmapError) {
    std::vector<uint8_t> huge = HandMadeBitmap(24, 1, 1, {}, {{1, 2, 3}});
    huge[18] = huge[19] = huge[20] = 0xFF;
    huge[21] = 0x7F; // width 2^31 - 1 in a 58-byte file
    huge[22] = huge[23] = huge[24] = 0xFF;
    huge[25] = 0x7F;
    std::vector<uint8_t> zeroWidth = HandMadeBitmap(24, 1, 1, {}, {{1, 2, 3}});
    zeroWidth[18] = 0;
    // Rows the data cannot hold: 6000 x 6000 at 24 bits in a header and one row.
    std::vector<uint8_t> truncated = HandMadeBitmap(24, 6000, 1, {}, {std::vector<uint8_t>(18000, 7)});
    truncated[22] = 0x70;
    truncated[23] = 0x17;
    std::vector<uint8_t> truncatedTopDown = truncated;
    truncatedTopDown[22] = 0x90;
    truncatedTopDown[23] = 0xE8;
    truncatedTopDown[24] = truncatedTopDown[25] = 0xFF;
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        {'B', 'M'},
        {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        std::vector<uint8_t>(200, 'B'),
        huge,
        zeroWidth,
        truncated,
        truncatedTopDown,
        // The old 12-byte header has unsigned 16-bit dimensions: 65535 x 65535, not 1 x 1 (-1 x -1).
        OldHeaderBitmap(1, 0xFFFF, 0xFFFF),
        OldHeaderBitmap(8, 0xFFFF, 0xFFFF),
        OldHeaderBitmap(24, 0xFFFF, 0xFFFF),
        OldHeaderBitmap(32, 0xFFFF, 0xFFFF),
        OldHeaderBitmap(24, 0xFFFF, 1),
        OldHeaderBitmap(24, 4000, 4000),
    };
    // Each is refused before the picture is allocated: the process's peak memory stays where it was
    // (it rose by 4 GB for the 65535 x 65535 header, 13-17 GB at 24 and 32 bits).
    const long peakBefore = PeakMemoryKilobytes();
    for (size_t i = 0; i < cases.size(); ++i) {
        try {
            Bitmap::LoadFromMemory(cases[i]);
            ADD_FAILURE() << "case " << i << " loaded";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), "Bitmap image is not valid") << "case " << i;
        }
    }
    EXPECT_LT(PeakMemoryKilobytes() - peakBefore, 32 * 1024);
}

// The old 12-byte header reads its dimensions the way it stores them.
TEST(Bitmap, OldHeaderLoadsWithUnsigned16BitDimensions) {
    std::vector<uint8_t> file = OldHeaderBitmap(24, 0x8001, 1);
    file.resize(file.size() + 0x8001 * 3 + 1, 0x40);
    const Surface image = Bitmap::LoadFromMemory(file);
    EXPECT_EQ(image.Width(), 0x8001);
    EXPECT_EQ(image.Height(), 1);
    EXPECT_EQ(image.At(0x8000, 0), 0x404040u);
}

class BitmapFiles : public ::testing::Test {
protected:
    test::TempFolder folder{"zt-bitmaps"};
    const std::filesystem::path& dir = folder.Path();
};

TEST_F(BitmapFiles, SavedBitmapIs24BitAndLoadsBackExactly) {
    Surface image(5, 3); // 15 bytes a row: padded to 16
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            image.At(x, y) =
                PixelFromChannels(static_cast<uint32_t>(x * 50), static_cast<uint32_t>(y * 100), 7);
        }
    }
    const std::filesystem::path file = dir / "shot0001.bmp";
    Bitmap::Save(image, file);
    const std::vector<uint8_t> bytes = Bitmap::Encode(image);
    EXPECT_EQ(bytes.size(), 54u + 16 * 3);
    EXPECT_EQ(bytes[28], 24);
    EXPECT_EQ(std::filesystem::file_size(file), bytes.size());
    EXPECT_EQ(Bitmap::Load(file), image);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              1);
}

TEST_F(BitmapFiles, MissingFileAndUnwritableFolderRaiseErrors) {
    const std::filesystem::path missing = dir / "nothing.img";
    try {
        Bitmap::Load(missing);
        FAIL() << "loaded";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + missing.string());
    }
    const std::filesystem::path unwritable = dir / "no such folder" / "shot.bmp";
    try {
        Bitmap::Save(Surface(2, 2), unwritable);
        FAIL() << "saved";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + unwritable.string());
    }
    // A file that exists is replaced whole: an earlier version stays until the new one is complete.
    const std::filesystem::path file = dir / "keep.bmp";
    Bitmap::Save(Surface(2, 2, 0x123456), file);
    Bitmap::Save(Surface(3, 1, 0x654321), file);
    EXPECT_EQ(Bitmap::Load(file), Surface(3, 1, 0x654321));
}

} // namespace
} // namespace zt
