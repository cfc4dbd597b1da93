#include "tools/includecheck/TreeCheck.h"
#include "tests/tools/TempTree.h"
#include "tools/includecheck/IncludeCheckCommand.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zt::includecheck::CheckTree;
using zt::includecheck::RunIncludeCheck;
using zt::includecheck::ScanSourceTree;
using zt::test::TempTree;

class TreeCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.Write("common/Text.h", "#pragma once\n#include <string>\n");
        tree.Write("platform/Bitmap.cpp", "#include <SDL.h>\n#include \"common/Text.h\"\n");
        tree.Write("game/shell/ztMain.h", "#pragma once\n");
        tree.Write("game/combat/ztMelee.h", "#pragma once\n#include \"common/Text.h\"\n");
        tree.Write("game/combat/ztMelee.cpp", "#include \"ztMelee.h\"\r\n"
                                              "\r\n"
                                              "#include \"game/shell/ztMain.h\"\r\n");
        tree.Write("game/campaign/ztGameMain.cpp", "// the campaign\n#include <SDL.h>\n");
        // Neither build folders, data, nor other kinds of file are checked.
        tree.Write("build/game/shell/Moc.cpp", "#include <QWidget>\n");
        tree.Write("gamedata/tool.cpp", "#include <SDL.h>\n");
        tree.Write("game/shell/notes.txt", "#include <SDL.h>\n");
        tree.Write("game/shell/ztMain.hpp", "#include <SDL.h>\n");
    }

    int Run(std::string& out, std::string& err) const {
        const std::string root = tree.Root().string();
        const std::vector<std::string_view> args{root};
        std::ostringstream o;
        std::ostringstream e;
        const int code = RunIncludeCheck(args, o, e);
        out = o.str();
        err = e.str();
        return code;
    }

    TempTree tree;
};

TEST_F(TreeCheckTest, ScansTheSourceFoldersOnly) {
    const std::vector<std::string> expected{"common/Text.h",           "game/campaign/ztGameMain.cpp",
                                            "game/combat/ztMelee.cpp", "game/combat/ztMelee.h",
                                            "game/shell/ztMain.h",     "platform/Bitmap.cpp"};
    EXPECT_EQ(ScanSourceTree(tree.Root()).Paths(), expected);
}

TEST_F(TreeCheckTest, RefusesLinesInPathAndLineOrder) {
    const auto refusals = CheckTree(tree.Root(), ScanSourceTree(tree.Root()));
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0].path, "game/campaign/ztGameMain.cpp");
    EXPECT_EQ(refusals[0].line, 2);
    EXPECT_NE(refusals[0].reason.find("belongs to SDL"), std::string::npos) << refusals[0].reason;
    EXPECT_EQ(refusals[1].path, "game/combat/ztMelee.cpp");
    EXPECT_EQ(refusals[1].line, 3);
    EXPECT_NE(refusals[1].reason.find("game/combat may not include game/shell"), std::string::npos)
        << refusals[1].reason;
}

TEST_F(TreeCheckTest, CommandPrintsEachRefusalAndFails) {
    std::string out;
    std::string err;
    EXPECT_EQ(Run(out, err), 1);
    std::istringstream lines(out);
    std::vector<std::string> printed;
    for (std::string line; std::getline(lines, line);) {
        printed.push_back(line);
    }
    ASSERT_EQ(printed.size(), 3u) << out;
    EXPECT_TRUE(printed[0].starts_with("game/campaign/ztGameMain.cpp:2: <SDL.h> belongs to SDL"))
        << printed[0];
    EXPECT_TRUE(printed[1].starts_with("game/combat/ztMelee.cpp:3: game/combat may not include game/shell"))
        << printed[1];
    EXPECT_EQ(printed[2], "include_check: 2 include line(s) refused in 6 files");
    EXPECT_EQ(err, "");
}

TEST_F(TreeCheckTest, CommandPassesACleanTree) {
    tree.Write("game/combat/ztMelee.cpp", "#include \"ztMelee.h\"\n");
    tree.Write("game/campaign/ztGameMain.cpp", "#include \"game/combat/ztMelee.h\"\n");
    std::string out;
    std::string err;
    EXPECT_EQ(Run(out, err), 0) << out;
    EXPECT_EQ(out, "include_check: 6 files, every include allowed\n");
}

TEST(IncludeCheckCommand, FailsWhenThereIsNothingToCheck) {
    const TempTree empty;
    empty.Write("gamedata/data/ships.kvl", "[Ship]\n");
    const std::string root = empty.Root().string();
    const std::string missing = (empty.Root() / "nowhere").string();
    const std::vector<std::vector<std::string_view>> argLists{{}, {root, root}, {root}, {missing}};
    for (const auto& args : argLists) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunIncludeCheck(args, out, err), 2) << args.size() << " arguments";
        EXPECT_FALSE(err.str().empty());
    }
}

} // namespace
