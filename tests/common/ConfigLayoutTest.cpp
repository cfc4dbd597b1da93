#include "common/ConfigLayout.h"
#include "common/IniFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zt::IniFile;
namespace config = zt::config;
using config::Misc;

// The two programs share the keys but not their order nor what a missing "DRAW_POINTERS" means.
struct Program {
    const char* name;
    const config::MiscLayout& layout;
    int32_t pointersByDefault;
    const char* written; // every value set to 7, into an empty file
};

TEST(ConfigLayout, EachProgramsMiscOrderAndDefaults) {
    const Program programs[] = {
        {"game", config::kGameMisc, 1,
         "[MISC]\nGAME_SPEED=7\nSFX_VOLUME=7\nMUSIC_VOLUME=7\nGAMMA=7\nDRAW_POINTERS=1\n"},
        {"settings program", config::kOptionsMisc, 0,
         "[MISC]\nSFX_VOLUME=7\nMUSIC_VOLUME=7\nGAMMA=7\nGAME_SPEED=7\nDRAW_POINTERS=7\n"},
    };
    for (const Program& program : programs) {
        SCOPED_TRACE(program.name);
        const config::MiscValues defaults = config::ReadMisc(IniFile::FromText(""), program.layout);
        EXPECT_EQ(defaults[Misc::GameSpeed], 30);
        EXPECT_EQ(defaults[Misc::SfxVolume], 0);
        EXPECT_EQ(defaults[Misc::MusicVolume], 0);
        EXPECT_EQ(defaults[Misc::Gamma], 0);
        EXPECT_EQ(defaults[Misc::DrawPointers], program.pointersByDefault);

        config::MiscValues sevens;
        sevens.numbers.fill(7);
        auto ini = IniFile::FromText("");
        config::WriteMisc(ini, program.layout, sevens);
        EXPECT_EQ(ini.Text(), program.written);
    }
}

} // namespace
