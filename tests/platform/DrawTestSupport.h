#pragma once

#include "platform/Color.h"
#include "platform/PictureList.h"
#include "platform/Surface.h"

#include <map>
#include <string>
#include <vector>

namespace zt::test {

// Pictures and expected results written as rows of letters: '.' is black (0), each letter its own colour.
inline uint32_t LetterPixel(char c) {
    return c == '.' ? 0 : PixelFromChannels(static_cast<uint32_t>(c), 40, 200);
}

inline Surface SurfaceFromArt(const std::vector<std::string>& rows) {
    Surface surface(static_cast<int>(rows.empty() ? 0 : rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            surface.At(x, y) = LetterPixel(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
        }
    }
    return surface;
}

// The surface as letters; pixels that are no letter's colour show as '?'.
inline std::vector<std::string> ArtFromSurface(const Surface& surface) {
    std::vector<std::string> rows;
    for (int y = 0; y < surface.Height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.Width(); ++x) {
            const uint32_t p = surface.At(x, y);
            if (p == 0) {
                row += '.';
            } else if (PixelGreen(p) == 40 && PixelBlue(p) == 200) {
                row += static_cast<char>(PixelRed(p));
            } else {
                row += '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

inline Picture PictureFromArt(const std::vector<std::string>& rows, char key = '.') {
    Picture picture("art");
    picture.SetImage(SurfaceFromArt(rows));
    picture.SetTransparentColor(PixelToColor(LetterPixel(key)));
    return picture;
}

// How many pixels differ from value.
inline int CountNot(const Surface& surface, uint32_t value) {
    int count = 0;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            count += surface.At(x, y) != value ? 1 : 0;
        }
    }
    return count;
}

} // namespace zt::test
