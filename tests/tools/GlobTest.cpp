#include "tools/includecheck/Glob.h"

#include <gtest/gtest.h>

namespace {

using zt::includecheck::GlobMatch;

TEST(Glob, MatchesWholeNamesWithStarsForAnyRun) {
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
    };
    const Case cases[] = {
        {"SDL.h", "SDL.h", true},
        {"SDL.h", "SDL.hpp", false},
        {"SDL.h", "xSDL.h", false},
        {"SDL_*.h", "SDL_mixer.h", true},
        {"SDL_*.h", "SDL_.h", true},
        {"SDL_*.h", "SDL_mixer.hh", false},
        {"SDL_*.h", "SDL_a.h.h", true}, // the star must give back a ".h" it first took
        {"SDL2/*", "SDL2/SDL.h", true},
        {"SDL2/*", "SDL2", false},
        {"Q*", "QWidget", true},
        {"Q*", "Q", true},
        {"Q*", "queue", false},
        {"*", "", true},
        {"", "", true},
        {"", "a", false},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXcYb", false},
        {"**.h", "x.h", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobMatch(c.pattern, c.text), c.matches) << c.pattern << " ~ " << c.text;
    }
}

} // namespace
