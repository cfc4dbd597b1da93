// LoadSpriteSheet with any sizes from a data file, on a few small sheets: at most MaxSheetFrames frames,
// none larger than the sheet, named base_1 .. base_n, cut from where they should be; a sheet too small
// for what the sizes ask says so with the game's text, and only then.
//
// Input: one byte choosing the sheet, then columns, rows, frame width and frame height as 32-bit
// little-endian integers (missing bytes are 0).

#include "common/Error.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/basicsLoad.h"
#include "platform/Bitmap.h"
#include "platform/PictureList.h"
#include "platform/Surface.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using zt::fuzz::Require;

struct Sheet {
    std::filesystem::path file;
    zt::Surface pixels;
};

// Every pixel its own value, so a frame cut from the wrong place shows.
const std::vector<Sheet>& Sheets() {
    static const std::vector<Sheet> sheets = [] {
        std::vector<Sheet> out;
        const std::array<std::array<int, 2>, 6> sizes = {
            {{1, 1}, {3, 2}, {12, 4}, {40, 40}, {200, 1}, {1, 90}}};
        for (const auto& [width, height] : sizes) {
            zt::Surface pixels(width, height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    pixels.At(x, y) = static_cast<uint32_t>(0x010000 + y * 256 + x);
                }
            }
            const auto file = zt::fuzz::Scratch().Path() /
                              ("sheet" + std::to_string(width) + "x" + std::to_string(height) + ".img");
            zt::Bitmap::Save(pixels, file);
            out.push_back({file, std::move(pixels)});
        }
        return out;
    }();
    return sheets;
}

int32_t Int(const uint8_t* data, std::size_t size, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(at + i < size ? data[at + i] : 0) << (8 * i);
    }
    return static_cast<int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)Sheets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Sheet& sheet = Sheets()[size == 0 ? 0 : data[0] % Sheets().size()];
    const int32_t columns = Int(data, size, 1);
    const int32_t rows = Int(data, size, 5);
    const int32_t frameWidth = Int(data, size, 9);
    const int32_t frameHeight = Int(data, size, 13);

    zt::PictureList list;
    bool complete = true;
    try {
        zt::LoadSpriteSheet(list, "anim", sheet.file, columns, rows, frameWidth, frameHeight);
    } catch (const zt::Error& error) {
        Require(error.what() == "Sprite sheet '" + sheet.file.string() + "' is too small for its frames",
                "an error that is not the game's");
        complete = false;
    }
    const int sheetWidth = sheet.pixels.Width();
    const int sheetHeight = sheet.pixels.Height();
    const bool fits =
        columns <= 0 || rows <= 0 ||
        (frameWidth > 0 && frameHeight > 0 && int64_t{columns} * rows <= zt::MaxSheetFrames &&
         int64_t{columns} * frameWidth <= sheetWidth && int64_t{rows} * frameHeight <= sheetHeight);
    Require(complete == fits, "a sheet reported too small when the frames fit, or not when they do not");
    Require(list.Count() <= static_cast<std::size_t>(zt::MaxSheetFrames), "more frames than the cap");
    if (complete && columns > 0 && rows > 0) {
        Require(list.Count() == static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows),
                "a complete sheet lost frames");
    }
    if (list.Count() == 0) {
        return 0;
    }
    const int width = std::min(frameWidth, sheetWidth);
    const int height = std::min(frameHeight, sheetHeight);
    const int fitColumns =
        static_cast<int>(std::min<int64_t>(columns, (sheetWidth + int64_t{width} - 1) / width));
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const zt::Picture& frame = list[i];
        Require(frame.Name() == "anim_" + std::to_string(i + 1), "frames are not numbered 1 .. n");
        Require(frame.Width() == width && frame.Height() == height,
                "a frame is not the size asked, within the sheet");
    }
    // The first and the last frame hold the sheet's pixels where they lie, black past its edges.
    for (const std::size_t i : {std::size_t{0}, list.Count() - 1}) {
        const zt::Surface& image = list[i].Image();
        const int left = static_cast<int>(i % static_cast<std::size_t>(fitColumns)) * width;
        const int top = static_cast<int>(i / static_cast<std::size_t>(fitColumns)) * height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Require(image.At(x, y) == sheet.pixels.Pixel(left + x, top + y),
                        "a frame holds the wrong pixels");
            }
        }
    }
    return 0;
}
