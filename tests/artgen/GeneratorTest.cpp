#include "Art.h"
#include "Builtin.h"
#include "Synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace artgen {
namespace {

DrawFn Nothing() {
    return [](cairo_t*, PictureContext&) {};
}

TEST(Registry, RefusesPathsThatClashOrLeaveTheGameFolder) {
    const struct {
        const char* what;
        const char* first;
        const char* second;
        bool ok;
    } cases[] = {
        {"two distinct files", "graphics/a.img", "graphics/b.img", true},
        {"the same file twice", "graphics/a.img", "graphics/a.img", false},
        // The game finds files without regard to case: these would be one name to it.
        {"the same file in another case", "graphics/Sylvar.img", "graphics/sylvar.img", false},
        {"a parent folder", "graphics/a.img", "../outside.img", false},
        {"an absolute path", "graphics/a.img", "/tmp/x.img", false},
    };
    for (const auto& c : cases) {
        Registry reg;
        reg.AddPicture(c.first, 4, 4, Key::Black, Nothing());
        reg.AddPicture(c.second, 4, 4, Key::Black, Nothing());
        if (c.ok) {
            EXPECT_NO_THROW(reg.Validate()) << c.what;
        } else {
            EXPECT_THROW(reg.Validate(), std::runtime_error) << c.what;
        }
    }
    Registry empty;
    empty.AddPicture("graphics/a.img", 0, 4, Key::Black, Nothing());
    EXPECT_THROW(empty.Validate(), std::runtime_error);
}

TEST(Rng, SameNameGivesSameStreamWhateverElseRuns) {
    Rng a = Rng::ForName("graphics/lgui.img");
    Rng other = Rng::ForName("graphics/options.img");
    other.Next();
    Rng b = Rng::ForName("graphics/lgui.img");
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Next(), b.Next());
    }
    EXPECT_NE(Rng::ForName("x").Next(), Rng::ForName("y").Next());
    Rng r(7);
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Int(5);
        ASSERT_TRUE(v >= 0 && v < 5);
    }
    EXPECT_EQ(r.Int(0), 0);
}

TEST(Loop, IsWholeBarsAndWrapsTailsToTheStart) {
    const int rate = 22050;
    synth::Loop loop(rate, 120, 2); // two bars of four beats: 4 s
    EXPECT_EQ(loop.Frames(), 4 * rate);
    // A bell struck on the last beat rings on past the end and must come back at the start.
    loop.Bell(7.5, 69, 0.5);
    const std::vector<float> out = loop.Render();
    ASSERT_EQ(out.size(), static_cast<size_t>(2 * loop.Frames()));
    float start = 0;
    for (int i = 0; i < rate / 2; ++i) {
        start = std::max(start, std::abs(out[2 * i]));
    }
    EXPECT_GT(start, 0.05f);
    float middle = 0;
    for (int i = 5 * rate / 2; i < 7 * rate / 2; ++i) { // after the wrapped tail, before the strike
        middle = std::max(middle, std::abs(out[2 * i]));
    }
    EXPECT_EQ(middle, 0.0f);
}

// Written in the mixer's own format, a sound loads without a conversion.
TEST(Sounds, AreWrittenAt44100HzStereo) {
    Registry reg;
    RegisterEffects(reg);
    RegisterMusic(reg);
    ASSERT_FALSE(reg.Sounds().empty());
    for (const Sound& s : reg.Sounds()) {
        EXPECT_EQ(s.sampleRate, 44100) << s.path;
        EXPECT_EQ(s.channels, 2) << s.path;
    }
}

} // namespace
} // namespace artgen
