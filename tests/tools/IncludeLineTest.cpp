#include "tools/includecheck/IncludeLine.h"

#include <gtest/gtest.h>

namespace {

using zt::includecheck::ParseIncludeLine;

TEST(IncludeLine, FindsTheNameOfEachWayToWriteADirective) {
    struct Case {
        const char* line;
        const char* name;
        bool angled;
    };
    const Case cases[] = {
        {"#include \"common/IniFile.h\"", "common/IniFile.h", false},
        {"#include <SDL.h>", "SDL.h", true},
        {"  #  include\t<SDL2/SDL_mixer.h>  // why", "SDL2/SDL_mixer.h", true},
        {"#include\"basics.h\"", "basics.h", false},
        {"#include<vector>", "vector", true},
        {"#include \"a>b.h\"", "a>b.h", false},
        {"#include <Qt>", "Qt", true},
        {"\t#include \"../shell/ztMain.h\" /* old */", "../shell/ztMain.h", false},
    };
    for (const auto& c : cases) {
        const auto include = ParseIncludeLine(c.line);
        ASSERT_TRUE(include.has_value()) << c.line;
        EXPECT_EQ(include->name, c.name) << c.line;
        EXPECT_EQ(include->angled, c.angled) << c.line;
    }
}

TEST(IncludeLine, SeesNoDirectiveInOtherLines) {
    for (const char* line :
         {"", "int include = 1;", "// #include <SDL.h>", " * #include <SDL.h> in a comment",
          "#include_next <SDL.h>", "#includes <SDL.h>", "#include HEADER_OF(SDL)", "#include <SDL.h",
          "#include \"basics.h", "#include <>", "#include \"\"", "#define INCLUDE <SDL.h>", "#pragma once"}) {
        EXPECT_FALSE(ParseIncludeLine(line).has_value()) << line;
    }
}

TEST(IncludeLine, SpellsTheNameAsWritten) {
    EXPECT_EQ(ParseIncludeLine("#include <SDL.h>")->Spelled(), "<SDL.h>");
    EXPECT_EQ(ParseIncludeLine("#include \"game/core/basics.h\"")->Spelled(), "\"game/core/basics.h\"");
}

} // namespace
