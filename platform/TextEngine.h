#pragma once

#include "platform/ICanvas.h"
#include "platform/Surface.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace zt {

// Text through SDL2_ttf with the game folder's two Liberation Sans files ("LiberationSans-Regular.ttf"
// and "LiberationSans-Bold.ttf" in fontDir); every font name maps to them. Fonts are opened on first use
// and kept per pixel size and weight. A font file that cannot be opened raises zt::Error.
//
// Texts are UTF-8; a text that is not valid UTF-8 is read as Windows-1252 (the data files' own bytes).
class TextEngine {
public:
    explicit TextEngine(std::filesystem::path fontDir);
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // Pixel size of a point size on a 96 dpi screen: 8 pt is 11 px (at least 1).
    static int PixelSize(int points);

    int TextWidth(const Font& font, std::string_view text);
    int TextHeight(const Font& font); // the text cell: ascent + descent
    int Ascent(const Font& font);
    int Descent(const Font& font); // below the baseline, as a positive number

    // Draws the glyphs in font.color with the top of the text cell at y; no background.
    void Draw(Surface& target, int x, int y, const Font& font, std::string_view text);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zt
