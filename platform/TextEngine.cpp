#include "platform/TextEngine.h"

#include "common/Error.h"
#include "platform/Color.h"
#include "platform/TextEncoding.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zt {

namespace {

struct FontClose {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using TtfFont = std::unique_ptr<TTF_Font, FontClose>;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// A rendered text as coverage (0..255) per pixel, drawn in any colour.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

// Rendered texts are kept because the same labels are drawn every frame; the cache is dropped whole
// when it grows past this many texts.
constexpr size_t kMaxCachedTexts = 1024;

} // namespace

struct TextEngine::Impl {
    std::filesystem::path regularFile;
    std::filesystem::path boldFile;
    bool ttfStarted = false;
    std::map<std::pair<int, bool>, TtfFont> fonts;
    std::unordered_map<std::string, TextMask> texts;

    TTF_Font* Open(const Font& font) {
        const std::pair<int, bool> key{PixelSize(font.size), font.bold};
        if (auto found = fonts.find(key); found != fonts.end()) {
            return found->second.get();
        }
        if (!ttfStarted) {
            if (TTF_Init() != 0) {
                throw Error(std::string("Unable to start the font library: ") + TTF_GetError());
            }
            ttfStarted = true;
        }
        const std::filesystem::path& file = font.bold ? boldFile : regularFile;
        TtfFont opened(TTF_OpenFont(file.string().c_str(), key.first));
        if (!opened) {
            throw Error(FormatMessage(CannotOpenFile, file.string()));
        }
        return fonts.emplace(key, std::move(opened)).first->second.get();
    }

    const TextMask& Render(const Font& font, const std::string& utf8) {
        std::string key = std::to_string(PixelSize(font.size)) + (font.bold ? "b:" : "r:") + utf8;
        if (auto found = texts.find(key); found != texts.end()) {
            return found->second;
        }
        TTF_Font* ttf = Open(font);
        if (texts.size() >= kMaxCachedTexts) {
            texts.clear();
        }
        TextMask mask;
        std::unique_ptr<SDL_Surface, SurfaceFree> rendered(
            TTF_RenderUTF8_Blended(ttf, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
        if (rendered) {
            std::unique_ptr<SDL_Surface, SurfaceFree> argb(
                SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            if (argb) {
                mask.width = argb->w;
                mask.height = argb->h;
                mask.coverage.resize(static_cast<size_t>(mask.width) * mask.height);
                SDL_LockSurface(argb.get());
                for (int y = 0; y < mask.height; ++y) {
                    const auto* row = reinterpret_cast<const uint32_t*>(
                        static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
                    for (int x = 0; x < mask.width; ++x) {
                        mask.coverage[static_cast<size_t>(y) * mask.width + x] =
                            static_cast<uint8_t>(row[x] >> 24);
                    }
                }
                SDL_UnlockSurface(argb.get());
            }
        }
        return texts.emplace(std::move(key), std::move(mask)).first->second;
    }
};

TextEngine::TextEngine(std::filesystem::path fontDir) : impl_(std::make_unique<Impl>()) {
    impl_->regularFile = fontDir / "LiberationSans-Regular.ttf";
    impl_->boldFile = fontDir / "LiberationSans-Bold.ttf";
}

TextEngine::~TextEngine() {
    const bool started = impl_->ttfStarted;
    impl_.reset(); // fonts close before the library stops
    if (started) {
        TTF_Quit();
    }
}

int TextEngine::PixelSize(int points) {
    return std::max(1, static_cast<int>((int64_t{points} * 96 + 36) / 72));
}

int TextEngine::TextWidth(const Font& font, std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(impl_->Open(font), ToUtf8(text).c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

int TextEngine::TextHeight(const Font& font) {
    return TTF_FontHeight(impl_->Open(font));
}

int TextEngine::Ascent(const Font& font) {
    return TTF_FontAscent(impl_->Open(font));
}

int TextEngine::Descent(const Font& font) {
    return -TTF_FontDescent(impl_->Open(font));
}

void TextEngine::Draw(Surface& target, int x, int y, const Font& font, std::string_view text) {
    if (text.empty()) {
        return;
    }
    const TextMask& mask = impl_->Render(font, ToUtf8(text));
    const uint32_t ink = ColorToPixel(font.color);
    const int inkR = static_cast<int>(PixelRed(ink));
    const int inkG = static_cast<int>(PixelGreen(ink));
    const int inkB = static_cast<int>(PixelBlue(ink));
    const int64_t left = std::max<int64_t>(x, 0);
    const int64_t top = std::max<int64_t>(y, 0);
    const int64_t right = std::min<int64_t>(int64_t{x} + mask.width, target.Width());
    const int64_t bottom = std::min<int64_t>(int64_t{y} + mask.height, target.Height());
    for (int64_t py = top; py < bottom; ++py) {
        uint32_t* row = target.Row(static_cast<int>(py));
        const uint8_t* cover = mask.coverage.data() + (py - y) * mask.width;
        for (int64_t px = left; px < right; ++px) {
            const int a = cover[px - x];
            if (a == 0) {
                continue;
            }
            const uint32_t d = row[px];
            const auto blend = [a](int dst, int src) {
                return static_cast<uint32_t>(dst + (src - dst) * a / 255);
            };
            row[px] = PixelFromChannels(blend(static_cast<int>(PixelRed(d)), inkR),
                                        blend(static_cast<int>(PixelGreen(d)), inkG),
                                        blend(static_cast<int>(PixelBlue(d)), inkB));
        }
    }
}

} // namespace zt
