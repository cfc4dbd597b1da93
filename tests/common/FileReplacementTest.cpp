// Files replaced together: all of them or none, whatever step fails, and nothing left behind.
#include "common/FileReplacement.h"
#include "common/Error.h"
#include "tests/support/FailingRename.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <string>

namespace {

using zt::FileReplacement;
using TempDir = zt::test::TempFolder;

std::set<std::string> Entries(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string ErrorOf(FileReplacement& files) {
    try {
        files.Commit();
    } catch (const zt::Error& e) {
        return e.what();
    }
    return {};
}

TEST(FileReplacement, ReplacesAndCreatesTheFilesAndLeavesNothingElse) {
    TempDir dir;
    const auto a = dir.Write("slot/a.kvl", "old a");
    ::chmod(a.c_str(), 0640);
    FileReplacement files;
    files.Add(a, "new a");
    files.Add(dir.Path() / "slot/b.kvl", "new b");
    files.Commit();
    files.Finish();
    EXPECT_EQ(TempDir::Read(a), "new a");
    EXPECT_EQ(TempDir::Read(dir.Path() / "slot/b.kvl"), "new b");
    EXPECT_EQ(Entries(dir.Path() / "slot"), (std::set<std::string>{"a.kvl", "b.kvl"}));
    struct stat info {};
    ASSERT_EQ(::stat(a.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(FileReplacement, AFailureAtAnyFileLeavesEveryFileAsItWas) {
    struct Case {
        const char* name;
        void (*damage)(const TempDir&);
        const char* failing; // the file the error names
    };
    const Case cases[] = {
        {"a target that is a folder",
         [](const TempDir& d) { std::filesystem::create_directories(d.Path() / "slot/c.kvl/inside"); },
         "c.kvl"},
        {"a target in a missing folder", [](const TempDir&) {}, "gone/d.kvl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto a = dir.Write("slot/a.kvl", "old a");
        const auto b = dir.Write("slot/b.kvl", "old b");
        c.damage(dir);
        const auto before = Entries(dir.Path() / "slot");
        {
            FileReplacement files;
            files.Add(a, "new a");
            files.Add(b, "new b");
            files.Add(dir.Path() / "slot" / c.failing, "new");
            const std::string error = ErrorOf(files);
            EXPECT_EQ(error, "Unable to write to " + (dir.Path() / "slot" / c.failing).string());
        }
        EXPECT_EQ(TempDir::Read(a), "old a");
        EXPECT_EQ(TempDir::Read(b), "old b");
        EXPECT_EQ(Entries(dir.Path() / "slot"), before);
    }
}

// The renames are the last step: a failure among them puts back the files already replaced, and
// removes the second name each old file was kept under, also that of the file whose rename failed.
TEST(FileReplacement, ARenameThatFailsPartwayLeavesEveryFileAsItWas) {
    for (const char* failing : {"a.kvl", "b.kvl", "c.kvl"}) {
        SCOPED_TRACE(failing);
        TempDir dir;
        const auto a = dir.Write("slot/a.kvl", "old a");
        const auto b = dir.Write("slot/b.kvl", "old b");
        const auto before = Entries(dir.Path() / "slot");
        {
            FileReplacement files;
            files.Add(a, "new a");
            files.Add(b, "new b");
            files.Add(dir.Path() / "slot/c.kvl", "new c"); // a file the slot did not have
            const zt::test::FailingRename rename(failing);
            EXPECT_EQ(ErrorOf(files), "Unable to write to " + (dir.Path() / "slot" / failing).string());
            EXPECT_TRUE(rename.Failed());
        }
        EXPECT_EQ(TempDir::Read(a), "old a");
        EXPECT_EQ(TempDir::Read(b), "old b");
        EXPECT_EQ(Entries(dir.Path() / "slot"), before);
    }
}

TEST(FileReplacement, UndoPutsTheOldFilesBackAfterALaterStepFailed) {
    TempDir dir;
    const auto a = dir.Write("slot/a.kvl", "old a");
    {
        FileReplacement files;
        files.Add(a, "new a");
        files.Add(dir.Path() / "slot/b.kvl", "new b");
        files.Commit();
        EXPECT_EQ(TempDir::Read(a), "new a");
        files.Undo();
    }
    EXPECT_EQ(TempDir::Read(a), "old a");
    EXPECT_EQ(Entries(dir.Path() / "slot"), (std::set<std::string>{"a.kvl"}));
}

} // namespace
