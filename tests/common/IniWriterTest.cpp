// The sequential writer and the section-lines read: what one writes in order, with repeated keys and a
// section continued later, the other reads back line for line.
#include "common/IniWriter.h"
#include "common/Error.h"
#include "common/IniFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zt::IniFile;
using zt::IniWriter;
using Lines = std::vector<std::pair<std::string, std::string>>;

Lines LinesOf(const IniFile& ini, const std::string& section) {
    Lines out;
    for (const auto& line : ini.ReadSectionLines(section)) {
        out.emplace_back(line.key, line.value);
    }
    return out;
}

TEST(IniWriter, WritesInTheOrderGivenAndContinuesASectionNamedAgain) {
    IniWriter w;
    w.WriteInteger("LOCATION1", "LOC_X", 10);
    w.WriteInteger("MISC", "TOTAL_LOCATIONS", 1);
    w.WriteInteger("misc", "TOTAL_FLEETS", 2);
    w.WriteString("FLEET1", "NAME", "Player");
    w.WriteBool("FLEET1", "PATROL", false);
    w.WriteString("MISC", "STAR_DATE", "21;5;2309;");
    w.WriteString("STATES", "Met", "1");
    w.WriteString("STATES", "Met", "1");
    w.WriteBool("STATES", "Gone", true);
    EXPECT_EQ(w.Text(), "[LOCATION1]\nLOC_X=10\n\n"
                        "[MISC]\nTOTAL_LOCATIONS=1\nTOTAL_FLEETS=2\nSTAR_DATE=21;5;2309;\n\n"
                        "[FLEET1]\nNAME=Player\nPATROL=0\n\n"
                        "[STATES]\nMet=1\nMet=1\nGone=1\n");

    const IniFile read = IniFile::FromText(w.Text());
    EXPECT_EQ(read.ReadSections(), (std::vector<std::string>{"LOCATION1", "MISC", "FLEET1", "STATES"}));
    EXPECT_EQ(read.ReadInteger("MISC", "TOTAL_FLEETS", 0), 2);
    EXPECT_EQ(LinesOf(read, "states"), (Lines{{"Met", "1"}, {"Met", "1"}, {"Gone", "1"}}));
}

TEST(IniWriter, NamesAreTrimmedAndLineBreaksCannotSplitALine) {
    IniWriter w;
    w.WriteString("  LOG ", " First log  ", "two\nlines\r\nof text");
    w.WriteString("LOG", "Empty", "");
    EXPECT_EQ(w.Text(), "[LOG]\nFirst log=two lines  of text\nEmpty=\n");
    EXPECT_EQ(IniWriter().Text(), "");
}

TEST(IniWriter, AKeyThatWouldChangeTheFilesStructureIsRefusedAndNothingWritten) {
    for (const char* key : {"", "  ", "[LOG]", ";note", "a=b"}) {
        IniWriter w;
        w.WriteString("MISC", "KEPT", "1");
        EXPECT_THROW(w.WriteString("MISC", key, "x]"), zt::Error) << key;
        EXPECT_EQ(w.Text(), "[MISC]\nKEPT=1\n") << key;
    }
}

TEST(IniSectionLines, EveryLineOfTheFirstSectionOfTheNameWithItsOwnValue) {
    const IniFile ini = IniFile::FromText("[DESIGNS]\n"
                                          "SCOUT = 100 \n"
                                          ";COMMENT=5\n"
                                          "no equals sign\n"
                                          "scout=250\n"
                                          "Formula=a=b;\n"
                                          "Long=" +
                                          std::string(3000, 'x') +
                                          "\n"
                                          "[Designs]\n"
                                          "LATER=1\n"
                                          "[EMPTY]\n");
    const Lines lines = LinesOf(ini, "designs");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (std::pair<std::string, std::string>{"SCOUT", "100"}));
    EXPECT_EQ(lines[1], (std::pair<std::string, std::string>{"scout", "250"}));
    EXPECT_EQ(lines[2], (std::pair<std::string, std::string>{"Formula", "a=b;"}));
    EXPECT_EQ(lines[3].second, std::string(2047, 'x')); // as long as a lookup gives it
    EXPECT_EQ(lines[3].second, ini.ReadString("DESIGNS", "Long", ""));
    EXPECT_TRUE(LinesOf(ini, "EMPTY").empty());
    EXPECT_TRUE(LinesOf(ini, "MISSING").empty());
}

} // namespace
