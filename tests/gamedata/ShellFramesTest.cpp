// The generator's table of the shell's buttons is the game's own, and every socket it draws around
// them shows its outline on all four sides at the same distance from the buttons' box.
#include "GameFiles.h"

#include "game/shell/selector.h"
#include "game/shell/ztDogfight.h"
#include "game/shell/ztMainSplash.h"
#include "game/shell/ztOptions.h"
#include "tests/support/ShellFixture.h"
#include "tools/artgen/ShellLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace zt::gamedata {
namespace {

namespace layout = artgen::shell;

void ExpectSameButtons(const TButtonList& game, layout::Screen generator, const char* screen) {
    ASSERT_EQ(game.Count(), static_cast<int>(generator.size())) << screen;
    for (int i = 0; i < game.Count(); ++i) {
        const layout::Button& expected = generator[static_cast<size_t>(i)];
        const TButton& button = game.Button(i);
        EXPECT_EQ(game.Key(i), expected.key) << screen << " button " << i;
        EXPECT_EQ(button.ImageName, expected.picture) << screen << " " << expected.key;
        EXPECT_EQ(std::tuple(button.X, button.Y, button.Width, button.Height),
                  std::tuple(expected.box.x, expected.box.y, expected.box.width, expected.box.height))
            << screen << " " << expected.key;
    }
}

TEST(ShellFrames, GeneratorButtonTablesAreTheScreens) {
    test::ShellFixture shell;
    shell.WriteStartupFiles();
    TfmMain& form = shell.Start();
    ExpectSameButtons(form.Splash->Buttons, layout::Splash, "splash");
    ExpectSameButtons(form.Selector->Buttons, layout::Selector, "selector");
    ExpectSameButtons(form.OptionsScreen->Buttons, layout::Options, "options");
    ExpectSameButtons(form.Dogfight->Buttons, layout::Dogfight, "dogfight");
}

int Brightness(Pixel p) {
    return std::max({p.r, p.g, p.b});
}

// A picture of the game folder by the generator's path.
std::optional<Bitmap> Background(std::string_view path) {
    std::string relative(path);
    std::replace(relative.begin(), relative.end(), '/', '\\');
    const auto file = Find(relative);
    if (!file) {
        ADD_FAILURE() << "missing picture " << relative;
        return std::nullopt;
    }
    std::string error;
    auto bmp = ReadBitmap(*file, error);
    if (!bmp) {
        ADD_FAILURE() << relative << ": " << error;
    }
    return bmp;
}

// Along each side of a socket, away from the corners: the outline pixel is lit, the pixels between it
// and the buttons are dark, and the four sides are about equally bright. A frame lit on two sides only,
// or drawn a pixel off on one side, makes the buttons look pushed into a corner.
void ExpectEvenSocket(const Bitmap& bmp, const layout::BackdropFile& file, const layout::Socket& socket) {
    const layout::Box o = socket.Outline();
    const int left = o.x - file.x;
    const int top = o.y - file.y;
    const int right = left + o.width - 1;
    const int bottom = top + o.height - 1;
    ASSERT_TRUE(left >= 0 && top >= 0 && right < bmp.width && bottom < bmp.height)
        << file.path << " " << socket.first;
    const int m = socket.margin;
    struct Side {
        const char* name;
        int x0, y0, dx, dy; // first outline pixel past the corner, step along the side
        int inX, inY;       // step from the outline towards the buttons
        int length;
    };
    const Side sides[] = {
        {"top", left + m, top, 1, 0, 0, 1, o.width - 2 * m},
        {"bottom", left + m, bottom, 1, 0, 0, -1, o.width - 2 * m},
        {"left", left, top + m, 0, 1, 1, 0, o.height - 2 * m},
        {"right", right, top + m, 0, 1, -1, 0, o.height - 2 * m},
    };
    int lowest = 255;
    int highest = 0;
    for (const Side& s : sides) {
        long sum = 0;
        int unlit = 0;
        int litGap = 0;
        for (int i = 0; i < s.length; ++i) {
            const int x = s.x0 + s.dx * i;
            const int y = s.y0 + s.dy * i;
            const int lit = Brightness(bmp.At(x, y));
            unlit += lit < 100;
            sum += lit;
            for (int k = 1; k < m; ++k) {
                litGap += Brightness(bmp.At(x + s.inX * k, y + s.inY * k)) > 60;
            }
        }
        const std::string where = std::string(file.path) + " " + std::string(socket.first) + " " + s.name;
        EXPECT_EQ(unlit, 0) << where << ": outline pixels not lit, from " << s.x0 << "," << s.y0;
        EXPECT_EQ(litGap, 0) << where << ": lit pixels between the outline and the buttons";
        const int mean = static_cast<int>(sum / std::max(1, s.length));
        lowest = std::min(lowest, mean);
        highest = std::max(highest, mean);
    }
    EXPECT_LE(highest - lowest, 16) << file.path << " " << socket.first << ": sides unevenly lit";
}

TEST(ShellFrames, SocketsShowEvenlyAroundTheirButtons) {
    for (const layout::BackdropFile& file : layout::BackdropFiles) {
        const auto bmp = Background(file.path);
        if (!bmp) {
            continue;
        }
        for (const layout::Socket& socket : layout::Sockets) {
            if (socket.backdrop == file.backdrop) {
                ExpectEvenSocket(*bmp, file, socket);
            }
        }
    }
}

} // namespace
} // namespace zt::gamedata
