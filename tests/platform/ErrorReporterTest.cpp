#include "platform/ErrorReporter.h"

#include "common/Error.h"
#include "platform/DisplaySdl.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(ErrorReporter, RunCatchesAndRecordsWhatHandlersThrow) {
    ErrorReporter errors;
    EXPECT_TRUE(errors.Run([] {}));
    EXPECT_FALSE(errors.Run([] { throw Error("Wave 'click' not found"); }));
    EXPECT_FALSE(errors.Run([] { throw std::out_of_range("index"); }));
    EXPECT_FALSE(errors.Run([] { throw 42; }));
    EXPECT_EQ(errors.Reports(),
              (std::vector<std::string>{"Wave 'click' not found", "index", "Unknown error"}));
    EXPECT_TRUE(errors.Shown().empty()) << "record-only shows no box";
}

TEST(ErrorReporter, AnInteractiveRunShowsEachDistinctTextOnce) {
    ErrorReporter errors(ErrorReporter::Mode::Interactive, "Vaskaran");
    std::vector<std::string> boxes;
    errors.SetMessageBox(
        [&](const std::string& title, const std::string& text) { boxes.push_back(title + ": " + text); });
    for (int frame = 0; frame < 50; ++frame) {
        errors.Run([] { throw Error("Image 'cursor' not found"); });
    }
    errors.Report("Unable to write to config.ini");
    errors.Report("Image 'cursor' not found");
    EXPECT_EQ(boxes, (std::vector<std::string>{"Vaskaran: Image 'cursor' not found",
                                               "Vaskaran: Unable to write to config.ini"}));
    EXPECT_EQ(errors.Reports().size(), 52u);
}

TEST(ErrorReporter, ABrokenInstallationOpensOnlyAFewBoxes) {
    ErrorReporter errors(ErrorReporter::Mode::Interactive, "Vaskaran");
    int boxes = 0;
    errors.SetMessageBox([&](const std::string&, const std::string&) { ++boxes; });
    for (int picture = 0; picture < 90; ++picture) {
        errors.Report("Cannot open file graphics/builtin/" + std::to_string(picture) + ".img");
    }
    EXPECT_EQ(boxes, static_cast<int>(ErrorReporter::MaxShown));
    EXPECT_EQ(errors.Shown().size(), ErrorReporter::MaxShown);
    EXPECT_EQ(errors.Reports().size(), 90u) << "every text is still logged and recorded";
}

TEST(ErrorReporter, AnErrorEveryFrameDoesNotGrowTheRecordWithoutEnd) {
    ErrorReporter errors(ErrorReporter::Mode::Interactive, "Vaskaran");
    int boxes = 0;
    errors.SetMessageBox([&](const std::string&, const std::string&) { ++boxes; });
    errors.Report("Unable to write to config.ini");
    for (int frame = 0; frame < 3000; ++frame) {
        errors.Run([] { throw Error("Image 'cursor' not found"); });
    }
    EXPECT_EQ(errors.ReportCount(), 3001u);
    ASSERT_EQ(errors.Reports().size(), ErrorReporter::MaxRecorded);
    EXPECT_EQ(errors.Reports().front(), "Unable to write to config.ini") << "the first ones are kept";
    EXPECT_EQ(boxes, 2);
    errors.Clear();
    EXPECT_EQ(errors.ReportCount(), 0u);
    EXPECT_TRUE(errors.Reports().empty());
}

// The program block reports an error that escaped after its display was destroyed: the reporter must
// not hand that window to the message box.
TEST(ErrorReporter, ForgetsAWindowThatIsGone) {
    ErrorReporter errors(ErrorReporter::Mode::Interactive, "Vaskaran");
    {
        SdlDisplay display("Vaskaran", SdlDisplay::Options{false});
        errors.SetWindow(display.Window());
        EXPECT_EQ(errors.Window(), display.Window());
    }
    EXPECT_EQ(errors.Window(), nullptr);
    errors.SetWindow(nullptr);
    EXPECT_EQ(errors.Window(), nullptr);
}

} // namespace
} // namespace zt
