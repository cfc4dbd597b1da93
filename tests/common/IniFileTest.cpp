#include "common/IniFile.h"
#include "common/Error.h"
#include "common/Rng.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using zt::IniFile;
using zt::test::TempFolder;
using Names = std::vector<std::string>;

IniFile OneValue(const std::string& value) {
    return IniFile::FromText("[S]\nk=" + value + "\n");
}

TEST(IniFileRead, LooksUpWithoutCaseFirstMatchWinning) {
    const IniFile ini = IniFile::FromText("\xEF\xBB\xBF[Ships]\r\n"
                                          "Name=Alpha\r\n"
                                          "name=Beta\r\n"
                                          "  Spaced Key   =   padded value  \r\n"
                                          "Formula=a=b;c;\r\n"
                                          ";Comment=hidden\r\n"
                                          "no equals sign\r\n"
                                          "Empty=\r\n"
                                          "\r\n"
                                          "[ships]\r\n"
                                          "Name=Gamma\r\n"
                                          "OnlyInSecond=1\r\n"
                                          "[Other]\n"
                                          "Name=Delta");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"Ships", "Name", "Alpha"},              // first of two duplicate keys
        {"SHIPS", "NAME", "Alpha"},              // sections and keys without regard to case
        {"ships", "spaced key", "padded value"}, // blanks around "=" and the value trimmed
        {"Ships", "Formula", "a=b;c;"},          // split at the first "=", no inline comment
        {"Ships", ";Comment", "default"},        // a comment line is no key
        {"Ships", "no equals sign", "default"},
        {"Ships", "Empty", ""},
        {"Ships", "OnlyInSecond", "default"}, // a repeated section is shadowed by the first
        {"Other", "Name", "Delta"},           // LF lines and a last line without a break
        {"Missing", "Name", "default"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected) << c.section << " / " << c.key;
    }
    EXPECT_TRUE(ini.SectionExists("SHIPS"));
    EXPECT_TRUE(ini.ValueExists("ships", "EMPTY"));
    EXPECT_FALSE(ini.ValueExists("Ships", "Comment"));
    EXPECT_FALSE(ini.SectionExists("Missing"));
}

TEST(IniFileRead, ListsSectionsAndKeysInFileOrder) {
    const IniFile ini = IniFile::FromText("Stray=before any section\n"
                                          "[Zeta]\n"
                                          "[Alpha]\n"
                                          "; a comment\n"
                                          "B=1\n"
                                          "a=2\n"
                                          "b=3\n"
                                          "junk line\n"
                                          "[Empty]\n"
                                          "\n"
                                          "[ alpha ]\n"
                                          "C=4\n");
    EXPECT_EQ(ini.ReadSections(), (Names{"Zeta", "Alpha", "Empty", "alpha"}));
    EXPECT_EQ(ini.ReadSection("ALPHA"), (Names{"B", "a", "b"}));
    EXPECT_EQ(ini.ReadSection("Empty"), Names{});
    EXPECT_EQ(ini.ReadSection("Zeta"), Names{});
    EXPECT_EQ(ini.ReadSection("Missing"), Names{});
}

TEST(IniFileRead, IntegersAcceptDecimalAndHexOnly) {
    struct Case {
        const char* text;
        int32_t expected; // -99 is the default
    };
    const Case cases[] = {
        {"42", 42},
        {" 42 ", 42},
        {"-7", -7},
        {"+7", 7},
        {"$1F", 31},
        {"$1f", 31},
        {"0x1f", 31},
        {"0X1F", 31},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1}, // hex covers all 32 bits
        {"0x80000000", INT32_MIN},
        {"2147483648", -99}, // decimal out of range
        {"-2147483649", -99},
        {"$100000000", -99},
        {"12.5", -99},
        {"1e3", -99},
        {"abc", -99},
        {"12abc", -99},
        {"1 2", -99},
        {"", -99},
        {"$", -99},
        {"0x", -99},
        {"-", -99},
        {"--1", -99},
        {"$-1", -99},
        {"0x+1", -99},
        {"$ 1", -99},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OneValue(c.text).ReadInteger("S", "k", -99), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(OneValue("5").ReadInteger("S", "missing", 17), 17);
}

TEST(IniFileRead, BooleansAreIntegersNonZeroTrue) {
    struct Case {
        const char* text;
        bool def;
        bool expected;
    };
    const Case cases[] = {
        {"1", false, true},  {"0", true, false},    {"5", false, true},   {"-1", false, true},
        {"$0", true, false}, {"yes", false, false}, {"true", true, true}, {"", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OneValue(c.text).ReadBool("S", "k", c.def), c.expected) << '"' << c.text << '"';
    }
    EXPECT_TRUE(OneValue("0").ReadBool("S", "missing", true));
}

TEST(IniFileRead, FloatsIgnoreTheLocaleAndFallBack) {
    struct Case {
        const char* text;
        double expected; // 9.75 is the default
    };
    const Case cases[] = {
        {"1.5", 1.5},  {"-2.25e1", -22.5}, {"+3", 3.0},   {"0", 0.0},      {"1,5", 9.75},
        {"abc", 9.75}, {"nan", 9.75},      {"inf", 9.75}, {"1e999", 9.75}, {"", 9.75},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OneValue(c.text).ReadFloat("S", "k", 9.75), c.expected) << '"' << c.text << '"';
    }
}

TEST(IniFileRead, ValuesAreCutAt2047Characters) {
    const std::string value(3000, 'x');
    const IniFile ini = OneValue(value);
    EXPECT_EQ(ini.ReadString("S", "k", ""), std::string(2047, 'x'));
    EXPECT_EQ(OneValue(std::string(2047, 'y')).ReadString("S", "k", ""), std::string(2047, 'y'));
    // Blanks where the cut falls are trimmed too: written back, they would be gone.
    const std::string cutInBlanks = std::string(2040, 'z') + std::string(20, ' ') + "end";
    IniFile rewritten = OneValue(cutInBlanks);
    EXPECT_EQ(rewritten.ReadString("S", "k", ""), std::string(2040, 'z'));
    rewritten.WriteString("S", "k", rewritten.ReadString("S", "k", ""));
    EXPECT_EQ(IniFile::FromText(rewritten.Text()).ReadString("S", "k", ""), std::string(2040, 'z'));
}

TEST(IniFileRead, MissingOrUnreadableFileIsEmpty) {
    TempFolder dir{"zt-ini"};
    for (const auto& path : {dir.Path() / "missing.ini", dir.Path()}) {
        const IniFile ini(path);
        EXPECT_EQ(ini.ReadSections(), Names{});
        EXPECT_EQ(ini.ReadInteger("MISC", "GAME_SPEED", 30), 30);
        EXPECT_EQ(ini.Text(), "");
    }
}

TEST(IniFileWrite, UpdatesInPlaceAndAppendsKeepingEveryOtherByte) {
    IniFile ini = IniFile::FromText("; settings\r\n"
                                    "[Player1]\r\n"
                                    "Turn_Left = 37\r\n"
                                    "THRUST=38\r\n"
                                    "\r\n"
                                    "; player two\r\n"
                                    "[PLAYER2]\r\n"
                                    "THRUST=79\r\n"
                                    "THRUST=80\r\n"
                                    "\r\n"
                                    "\r\n"
                                    "[Empty]\r\n");
    ini.WriteInteger("PLAYER1", "TURN_LEFT", 112);
    ini.WriteInteger("player1", "LOCK", 52);
    ini.WriteString("Player2", "thrust", "81");
    ini.WriteBool("PLAYER2", "CON_TYPE", true);
    ini.WriteBool("Empty", "A", false);
    ini.WriteInteger("MISC", "GAMMA", -1000);
    ini.WriteString("MISC", "GAME_SPEED", "25");
    EXPECT_EQ(ini.Text(), "; settings\r\n"
                          "[Player1]\r\n"
                          "Turn_Left = 112\r\n"
                          "THRUST=38\r\n"
                          "LOCK=52\r\n"
                          "\r\n"
                          "; player two\r\n"
                          "[PLAYER2]\r\n"
                          "THRUST=81\r\n"
                          "THRUST=80\r\n"
                          "CON_TYPE=1\r\n"
                          "\r\n"
                          "\r\n"
                          "[Empty]\r\n"
                          "A=0\r\n"
                          "\r\n"
                          "[MISC]\r\n"
                          "GAMMA=-1000\r\n"
                          "GAME_SPEED=25\r\n");
    // The index follows the moved lines.
    EXPECT_EQ(ini.ReadInteger("Player2", "Thrust", 0), 81);
    EXPECT_EQ(ini.ReadInteger("Player1", "Lock", 0), 52);
    EXPECT_EQ(ini.ReadSection("PLAYER2"), (Names{"THRUST", "THRUST", "CON_TYPE"}));
    EXPECT_EQ(ini.ReadSections(), (Names{"Player1", "PLAYER2", "Empty", "MISC"}));
}

TEST(IniFileWrite, KeepsAMissingLastLineBreakAndStartsNewFilesPlainly) {
    IniFile open = IniFile::FromText("[A]\nx=1");
    open.WriteString("A", "y", "2");
    EXPECT_EQ(open.Text(), "[A]\nx=1\ny=2");
    open.WriteString("B", "z", "3");
    EXPECT_EQ(open.Text(), "[A]\nx=1\ny=2\n\n[B]\nz=3\n");

    IniFile fresh;
    fresh.WriteBool("MISC", "DRAW_POINTERS", true);
    fresh.WriteInteger("MISC", "SFX_VOLUME", -400);
    EXPECT_EQ(fresh.Text(), "[MISC]\nDRAW_POINTERS=1\nSFX_VOLUME=-400\n");
}

TEST(IniFileWrite, LineBreaksInAValueCannotSplitTheLine) {
    IniFile ini;
    ini.WriteString("S", "k", "one\r\ntwo");
    EXPECT_EQ(ini.Text(), "[S]\nk=one  two\n");
    EXPECT_EQ(ini.ReadSection("S"), Names{"k"});
}

// A lone carriage return reads as the blank it is written as, in names and values alike, so text read
// and written back reads the same; a name is looked up the way it is written.
TEST(IniFileWrite, ALoneCarriageReturnIsABlankOnReadingAndWriting) {
    struct Case {
        const char* text; // the file
        const char* section;
        const char* key;
        const char* value; // as read
    };
    const Case cases[] = {
        {"[S]\nk=a\rb\n", "S", "k", "a b"},  {"[S]\r\nk=a\r\rb\r\n", "S", "k", "a  b"},
        {"[S]\nk=\ra\r\n", "S", "k", "a"},   {"[S]\na\rb=1\n", "S", "a b", "1"},
        {"[S]\na\rb=1\n", "S", "a\rb", "1"}, {"[S]\na\rb=1\n", "S", "a\nb", "1"},
        {"[a\rb]\nk=2\n", "a b", "k", "2"},  {"[a\rb]\nk=2\n", "a\rb", "k", "2"},
    };
    for (const auto& c : cases) {
        IniFile ini = IniFile::FromText(c.text);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "?"), c.value) << c.text;
        ini.WriteString(c.section, c.key, ini.ReadString(c.section, c.key, "?"));
        const IniFile reread = IniFile::FromText(ini.Text());
        EXPECT_EQ(reread.ReadString(c.section, c.key, "?"), c.value) << c.text;
        EXPECT_EQ(reread.ReadSections(), ini.ReadSections()) << c.text;
    }
    IniFile written;
    written.WriteString("a\rb", "c\rd", "e\rf");
    written.WriteString("S", "x\ny", "1");
    EXPECT_EQ(written.Text(), "[a b]\nc d=e f\n\n[S]\nx y=1\n");
    EXPECT_EQ(written.ReadString("a\rb", "c\rd", "?"), "e f");
    EXPECT_EQ(written.ReadString("S", "x\ny", "?"), "1");
    EXPECT_EQ(IniFile::FromText(written.Text()).ReadString("a b", "c d", "?"), "e f");
}

// A key that would read back as no key, a comment, a section header or another key is refused with an
// error naming file, section and key, and nothing is written: before, a key "[A" with the value "]"
// became a section on the next read and the keys after it left their section.
TEST(IniFileWrite, KeysThatWouldChangeTheFilesStructureAreRefused) {
    TempFolder dir{"zt-ini"};
    const auto path = dir.Write("battle.kvl", "[MISC]\nTOTAL_SHIPS=2\n");
    struct Case {
        const char* key;
        const char* named; // the key as the error names it
    };
    const Case cases[] = {
        {"", ""},       {"  \t ", ""}, {"\r\n", ""},   {"[A", "[A"}, {" [A ", "[A"},
        {"\n[A", "[A"}, {";A", ";A"},  {"a=b", "a=b"}, {"=", "="},   {" = ", "="},
    };
    for (const auto& c : cases) {
        IniFile ini(path);
        const std::string before = ini.Text();
        try {
            ini.WriteString("Misc", c.key, "]");
            ADD_FAILURE() << "written: '" << c.key << "'";
        } catch (const zt::Error& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Cannot write key '" + std::string(c.named) + "' in section 'Misc' of " +
                          path.string() + ": a key must not be empty, start with '[' or ';', or hold '='");
        }
        EXPECT_EQ(ini.Text(), before) << c.key;
        EXPECT_THROW(ini.WriteInteger("NEW", c.key, 1), zt::Error) << c.key;
        EXPECT_EQ(ini.Text(), before) << c.key;
        EXPECT_FALSE(ini.SectionExists("NEW")) << c.key;
    }
    IniFile inMemory;
    EXPECT_THROW(inMemory.WriteString("S", "[A", "]"), zt::Error);
    EXPECT_EQ(inMemory.Text(), "");
    // A key read from a line without "]" starts with "[": it reads, but writing it could make a header.
    IniFile read = IniFile::FromText("[S]\n[A=1\nB=2\n");
    EXPECT_EQ(read.ReadString("S", "[A", "?"), "1");
    EXPECT_THROW(read.WriteString("S", "[A", "]"), zt::Error);
    EXPECT_EQ(IniFile::FromText(read.Text()).ReadString("S", "B", "?"), "2");
    // What is allowed: any other character, and "[" or ";" after the first.
    IniFile fine;
    for (const char* key : {"a[b]", "a;b", "x]", "#k", "k ]"}) {
        fine.WriteString("S", key, "]v[");
    }
    EXPECT_EQ(IniFile::FromText(fine.Text()).ReadSection("S"), (Names{"a[b]", "a;b", "x]", "#k", "k ]"}));
}

TEST(IniFileWrite, ManyWritesAgreeWithReadingTheTextAfresh) {
    // Inserting lines moves the ones below: the lookups must follow them exactly.
    IniFile ini = IniFile::FromText("[s0]\r\nk0=start\r\n\r\n; note\r\n[S1]\r\n[s2]\r\nK1=x");
    std::map<std::pair<int, int>, std::string> written;
    zt::Rng rng(3);
    for (int i = 0; i < 400; ++i) {
        const int section = rng.Random(6);
        const int key = rng.Random(8);
        const std::string value = std::to_string(i);
        // Alternate the letter case of the names: they must land on the same entries.
        const std::string sectionName = (i % 2 ? "S" : "s") + std::to_string(section);
        const std::string keyName = (i % 3 ? "k" : "K") + std::to_string(key);
        ini.WriteString(sectionName, keyName, value);
        written[{section, key}] = value;
    }
    const IniFile reread = IniFile::FromText(ini.Text());
    ASSERT_EQ(reread.ReadSections(), ini.ReadSections());
    for (const auto& name : ini.ReadSections()) {
        EXPECT_EQ(reread.ReadSection(name), ini.ReadSection(name)) << name;
    }
    for (const auto& [at, value] : written) {
        const std::string section = "s" + std::to_string(at.first);
        const std::string key = "k" + std::to_string(at.second);
        EXPECT_EQ(ini.ReadString(section, key, "?"), value) << section << " " << key;
        EXPECT_EQ(reread.ReadString(section, key, "?"), value) << section << " " << key;
    }
    EXPECT_EQ(ini.ReadSections().size(), 6U);
    const std::string text = ini.Text();
    EXPECT_NE(text.find("\r\n\r\n; note\r\n[S1]\r\n"), std::string::npos);
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        ASSERT_EQ(text[at - 1], '\r') << at; // new lines take the file's own breaks
    }
}

TEST(IniFileWrite, UpdateFileReplacesTheFileWholeKeepingOtherBytes) {
    TempFolder dir{"zt-ini"};
    const std::string original =
        "\xEF\xBB\xBF; comment\r\n[MISC]\r\nGAMMA=0\r\nODD  =  x \r\n[PLAYER1]\nLOCK=52";
    const auto path = dir.Write("config.ini", original);
    {
        IniFile ini(path);
        ini.WriteInteger("MISC", "GAMMA", 2000);
        ini.UpdateFile();
    }
    EXPECT_EQ(TempFolder::Read(path),
              "\xEF\xBB\xBF; comment\r\n[MISC]\r\nGAMMA=2000\r\nODD  =  x \r\n[PLAYER1]\nLOCK=52");
    EXPECT_EQ(IniFile(path).ReadInteger("misc", "gamma", 0), 2000);

    const auto created = dir.Path() / "new.ini";
    IniFile fresh(created);
    fresh.WriteInteger("MISC", "GAME_SPEED", 30);
    fresh.UpdateFile();
    EXPECT_EQ(TempFolder::Read(created), "[MISC]\nGAME_SPEED=30\n");

    // Nothing is left beside the files.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

// A write killed between making its temporary file and renaming it leaves the temporary behind; the next
// successful write of the same file removes those older than a minute (a younger one may be another
// program writing the file right now).
TEST(IniFileWrite, UpdateFileRemovesTemporariesAnInterruptedWriteLeft) {
    TempFolder dir{"zt-ini"};
    const auto path = dir.Write("config.ini", "[MISC]\nGAMMA=0\n");
    struct Case {
        const char* name;
        int ageSeconds;
        bool removed;
    };
    const Case cases[] = {
        {"config.ini.tmp123", 120, true},  {"config.ini.tmp987654321", 3600, true},
        {"config.ini.tmp456", 10, false}, // may be being written by the other program
        {"config.ini.tmp", 120, false},   // not a name the writer makes
        {"config.ini.tmp12x", 120, false}, {"config.ini.bak", 120, false},
        {"other.ini.tmp77", 120, false}, // another file's
        {"CONFIG.INI.tmp78", 120, false},
    };
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& c : cases) {
        const auto file = dir.Write(c.name, "[MISC]\nGAMMA=1");
        std::filesystem::last_write_time(file, now - std::chrono::seconds(c.ageSeconds));
    }
    IniFile ini(path);
    ini.WriteInteger("MISC", "GAMMA", 500);
    ini.UpdateFile();
    for (const auto& c : cases) {
        EXPECT_EQ(std::filesystem::exists(dir.Path() / c.name), !c.removed) << c.name;
    }
    EXPECT_EQ(IniFile(path).ReadInteger("MISC", "GAMMA", 0), 500);
}

TEST(IniFileWrite, AnUnwritablePathRaisesAndLeavesEverythingAsItWas) {
    TempFolder dir{"zt-ini"};
    // A folder where the file should be (rename cannot replace it), and a folder that does not exist.
    const auto folder = dir.Path() / "config.ini";
    std::filesystem::create_directories(folder);
    dir.Write("config.ini/keep.txt", "keep");
    const auto missing = dir.Path() / "no such folder" / "config.ini";
    for (const auto& path : {folder, missing}) {
        IniFile ini(path);
        ini.WriteInteger("MISC", "GAMMA", 1000);
        try {
            ini.UpdateFile();
            ADD_FAILURE() << "no error for " << path;
        } catch (const zt::Error& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
        }
    }
    EXPECT_EQ(TempFolder::Read(folder / "keep.txt"), "keep");
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(IniFileWrite, AFileThatCouldNotBeReadIsNeverReplaced) {
    TempFolder dir{"zt-ini"};
    const auto path = dir.Write("config.ini", "[PLAYER1]\nLOCK=52\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_write);
    if (const int fd = ::open(path.c_str(), O_RDONLY); fd >= 0) {
        ::close(fd);
        GTEST_SKIP() << "permissions do not stop this user from reading";
    }
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("PLAYER1", "LOCK", 0), 0);
    ini.WriteInteger("MISC", "GAMMA", 0);
    EXPECT_THROW(ini.UpdateFile(), zt::Error);
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(TempFolder::Read(path), "[PLAYER1]\nLOCK=52\n");
}

} // namespace
