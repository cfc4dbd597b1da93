// The bitmap reader on any bytes: a picture or "Bitmap image is not valid", nothing else, and never more
// memory than the file's plausible size allows. What loads has the dimensions its header gives (read as
// the decoder reads them) and survives the game's own writer.

#include "common/Error.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Bitmap.h"

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace {

using zt::fuzz::Require;

// Bytes allocated while a load runs, and their peak; blocks from before may be freed meanwhile.
std::atomic<bool> tracking{false};
std::atomic<int64_t> live{0};
std::atomic<int64_t> peak{0};

void OnMalloc(const volatile void*, std::size_t size) {
    if (tracking.load(std::memory_order_relaxed)) {
        const int64_t now = live.fetch_add(static_cast<int64_t>(size)) + static_cast<int64_t>(size);
        int64_t seen = peak.load();
        while (now > seen && !peak.compare_exchange_weak(seen, now)) {
        }
    }
}

void OnFree(const volatile void* block) {
    if (tracking.load(std::memory_order_relaxed) && block != nullptr) {
        live.fetch_sub(static_cast<int64_t>(__sanitizer_get_allocated_size(const_cast<const void*>(block))));
    }
}

uint32_t Field(std::span<const uint8_t> data, std::size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        const std::size_t byte = at + static_cast<std::size_t>(i);
        value = (value << 8) | (byte < data.size() ? data[byte] : 0U);
    }
    return value;
}

// The header as the decoder reads it.
struct Claim {
    int64_t width;
    int64_t height;
    bool runLength;
};

Claim ClaimOf(std::span<const uint8_t> data) {
    if (Field(data, 14, 4) == 12) {
        return {Field(data, 18, 2), Field(data, 20, 2), false};
    }
    const uint32_t compression = Field(data, 30, 4);
    return {static_cast<int32_t>(Field(data, 18, 4)), static_cast<int32_t>(Field(data, 22, 4)),
            compression == 1 || compression == 2};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::span<const uint8_t> file(data, size);
    constexpr int64_t kSlack = int64_t{1} << 20; // SDL's stream, palette and format records
    constexpr int64_t kMaxPixels = int64_t{1} << 26;
    // Three pictures at most live at once: SDL's, its 32-bit conversion and ours.
    constexpr int64_t kBytesPerPixel = 3 * 4;
    // Without run-length coding the data holds every pixel, at one bit at least.
    constexpr int64_t kBytesPerFileByte = 8 * kBytesPerPixel;

    zt::Surface image;
    bool loaded = false;
    live = 0;
    peak = 0;
    tracking = true;
    try {
        image = zt::Bitmap::LoadFromMemory(file);
        loaded = true;
    } catch (const zt::Error& error) {
        tracking = false;
        Require(std::strcmp(error.what(), "Bitmap image is not valid") == 0,
                "an error that is not the game's");
    }
    tracking = false;

    const Claim claim = ClaimOf(file);
    Require(peak <= kSlack + kBytesPerPixel * kMaxPixels, "more memory than the largest plausible picture");
    if (!claim.runLength) {
        Require(peak <= kSlack + kBytesPerFileByte * static_cast<int64_t>(size),
                "more memory than the file's pixels can fill");
    }
    if (!loaded) {
        return 0;
    }
    Require(image.Width() == std::abs(claim.width) && image.Height() == std::abs(claim.height),
            "the picture's size is not the header's");
    Require(peak <= kSlack + kBytesPerPixel * image.Width() * int64_t{image.Height()},
            "more memory than the picture needs");
    // The writer's round trip on pictures of up to a million pixels: larger ones (run-length coded files
    // of a few bytes) would spend the run in instrumented copying.
    if (int64_t{image.Width()} * image.Height() > (int64_t{1} << 20)) {
        return 0;
    }
    const std::vector<uint8_t> encoded = zt::Bitmap::Encode(image);
    Require(zt::Bitmap::LoadFromMemory(encoded) == image, "the picture does not survive the game's writer");
    return 0;
}
