#include "common/Paths.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using zt::Paths;
using zt::test::TempFolder;

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("Data/Ships.kvl", "[A]\n");
        dir.Write("graphics/Animations/Boom.img", "x");
        dir.Write("Twin/file.txt", "lower");
        dir.Write("Twin/FILE.txt", "upper");
    }
    fs::path Base() const { return dir.Path(); }
    TempFolder dir{"zt-paths"};
};

TEST_F(PathsTest, MatchesEachComponentWithoutCase) {
    struct Case {
        const char* relative;
        const char* expected; // below the base
    };
    const Case cases[] = {
        {"data\\ships.KVL", "Data/Ships.kvl"},
        {"DATA/Ships.kvl", "Data/Ships.kvl"},
        {"Graphics\\animations\\BOOM.img", "graphics/Animations/Boom.img"},
        {"data\\\\.\\ships.kvl", "Data/Ships.kvl"}, // empty and "." components skipped
        {"data\\", "Data"},
        // What does not exist is kept as written, so a file about to be made resolves too.
        {"data\\New\\File.TXT", "Data/New/File.TXT"},
        {"SAVES\\save1\\map.kvl", "SAVES/save1/map.kvl"},
        {"data\\ships.kvl\\below", "Data/Ships.kvl/below"},
        // Of names that differ only in case, the exact one wins, else the first in order.
        {"twin\\file.txt", "Twin/file.txt"},
        {"twin\\FILE.txt", "Twin/FILE.txt"},
        {"twin\\File.TXT", "Twin/FILE.txt"},
        {"data\\a:b", "Data/a:b"}, // only a leading drive letter is refused
    };
    for (const auto& c : cases) {
        const auto resolved = Paths::Resolve(Base(), c.relative);
        ASSERT_TRUE(resolved.has_value()) << c.relative;
        EXPECT_EQ(*resolved, Base() / c.expected) << c.relative;
        EXPECT_EQ(Paths::ResolveOrMissing(Base(), c.relative), Base() / c.expected) << c.relative;
    }
    EXPECT_EQ(Paths::Resolve(Base(), ""), Base());
}

TEST_F(PathsTest, RefusesNamesThatReachOutside) {
    for (const char* relative : {"/etc/passwd", "\\etc\\passwd", "\\\\server\\share", "C:\\Windows", "c:file",
                                 "..\\outside", "data\\..\\..\\x", "data/../Data/Ships.kvl", "..", "a\\.."}) {
        EXPECT_FALSE(Paths::Resolve(Base(), relative).has_value()) << relative;
        const auto missing = Paths::ResolveOrMissing(Base(), relative);
        EXPECT_FALSE(fs::exists(missing)) << relative;
        EXPECT_FALSE(std::ofstream(missing).is_open()) << relative;
    }
}

TEST_F(PathsTest, FindsFilesMadeAfterTheFolderWasListed) {
    EXPECT_EQ(*Paths::Resolve(Base(), "data\\late.txt"), Base() / "Data/late.txt");
    dir.Write("Data/Late.TXT", "new");
    EXPECT_EQ(*Paths::Resolve(Base(), "data\\late.txt"), Base() / "Data/Late.TXT");
    // A file made within the same time-stamp tick as the listing leaves the folder's time as it was.
    EXPECT_EQ(*Paths::Resolve(Base(), "data\\same.tick"), Base() / "Data/same.tick");
    const auto stamp = fs::last_write_time(Base() / "Data");
    dir.Write("Data/Same.Tick", "new");
    fs::last_write_time(Base() / "Data", stamp);
    EXPECT_EQ(*Paths::Resolve(Base(), "data\\same.tick"), Base() / "Data/Same.Tick");
    fs::create_directories(Base() / "Saves/Save1");
    EXPECT_EQ(*Paths::Resolve(Base(), "saves\\save1"), Base() / "Saves/Save1");
}

TEST(Paths, ExecutableDirHoldsTheRunningProgram) {
    const auto dir = Paths::ExecutableDir();
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::exists(dir / "common_tests"));
}

} // namespace
