#include "options/OptionsForm.h"
#include "common/IniFile.h"
#include "options/UpDown.h"
#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zt::options::UpDown;

class OptionsFormTest : public ::testing::Test {
protected:
    // The form goes before its folder.
    void TearDown() override { form_.reset(); }

    void WriteConfig(const std::string& text) const { std::ofstream(config_, std::ios::binary) << text; }
    std::string ReadConfig() const { return zt::test::TempFolder::Read(config_); }
    zt::IniFile Saved() const { return zt::IniFile(config_); }

    TfmOptions& Open() {
        form_ = std::make_unique<TfmOptions>(
            config_, [this](QWidget&, const QString& text) { reports_.push_back(text.toStdString()); });
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        return *form_;
    }

    template <class Control> Control& Find(const char* name) const {
        auto* control = form_->findChild<Control*>(name);
        if (control == nullptr) {
            throw std::runtime_error(std::string("no control ") + name);
        }
        return *control;
    }
    std::string Text(const char* name) const { return Find<QLabel>(name).text().toStdString(); }
    void Click(const char* name) const { QTest::mouseClick(&Find<QAbstractButton>(name), Qt::LeftButton); }
    void ClickUpDown(const char* name, bool up, int times = 1) const {
        auto& upDown = Find<UpDown>(name);
        for (int i = 0; i < times; ++i) {
            QTest::mouseClick(up ? &upDown.UpButton() : &upDown.DownButton(), Qt::LeftButton);
        }
    }
    void Save() const { Click("Button1"); }

    zt::test::TempFolder folder_{"zt-options"};
    fs::path config_ = folder_.Path("config.ini");
    std::vector<std::string> reports_;
    std::unique_ptr<TfmOptions> form_;
};

TEST_F(OptionsFormTest, FirstStartShowsTheDefaults) {
    auto& form = Open();
    const char* const keys[] = {"Left", "Right", "Up", "1", "2", "A", "3", "4",
                                "I",    "P",     "O",  "9", "0", "8", "7", "6"};
    for (int slot = 1; slot <= 16; ++slot) {
        const std::string name = slot == 2 ? "key2" : "Key" + std::to_string(slot);
        EXPECT_EQ(Text(name.c_str()), keys[slot - 1]) << name;
    }
    EXPECT_EQ(Text("lSound"), "10");
    EXPECT_EQ(Text("lMusic"), "10");
    EXPECT_EQ(Text("lGamma"), "0");
    EXPECT_EQ(Text("lSpeed"), "30");
    EXPECT_EQ(Text("lPointers"), "No");
    EXPECT_EQ(Find<UpDown>("ud1").Position(), 10);
    EXPECT_EQ(Find<UpDown>("ud4").Position(), 30);
    EXPECT_EQ(Find<UpDown>("ud5").Position(), 0);
    EXPECT_FALSE(Find<QCheckBox>("Joystick1").isChecked());
    EXPECT_FALSE(Find<QCheckBox>("Joystick2").isChecked());
    EXPECT_TRUE(Find<QLabel>("pnBid").isHidden());
    EXPECT_EQ(Find<QTabWidget>("pcOptions").currentIndex(), 0);
    EXPECT_TRUE(reports_.empty());
    EXPECT_FALSE(fs::exists(config_)); // reading creates nothing

    EXPECT_EQ(form.windowTitle(), "Zentaris Configuration Utility");
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.minimumSize(), QSize(403, 413));
    EXPECT_EQ(form.maximumSize(), QSize(403, 413));
}

TEST_F(OptionsFormTest, EveryControlAtItsPlace) {
    Open();
    struct Place {
        const char* name;
        QRect box;
    };
    const Place places[] = {
        {"Image1", {2, 3, 400, 160}},        {"pcOptions", {3, 168, 398, 201}},
        {"Button1", {326, 384, 75, 25}},     {"pnBid", {40, 72, 305, 41}},
        {"SpeedButton1", {169, 40, 17, 13}}, {"SpeedButton8", {169, 152, 17, 13}},
        {"SpeedButton9", {366, 40, 17, 13}}, {"SpeedButton16", {366, 152, 17, 13}},
    };
    for (const auto& place : places) {
        EXPECT_EQ(Find<QWidget>(place.name).geometry(), place.box) << place.name;
    }
    EXPECT_EQ(Find<QWidget>("Key1").pos(), QPoint(118, 40));
    EXPECT_EQ(Find<QWidget>("key2").pos(), QPoint(118, 56));
    EXPECT_EQ(Find<QWidget>("Key9").pos(), QPoint(315, 40));
    EXPECT_EQ(Find<QWidget>("Key16").pos(), QPoint(315, 152));
    EXPECT_EQ(Find<QWidget>("Joystick1").pos(), QPoint(86, 6));
    EXPECT_EQ(Find<QWidget>("Joystick2").pos(), QPoint(283, 6));
    for (const char* name : {"lSound", "lMusic", "lGamma", "lSpeed", "lPointers"}) {
        const auto& label = Find<QLabel>(name);
        EXPECT_EQ(label.geometry().right() + 1, 152) << name;
        EXPECT_TRUE(label.alignment() & Qt::AlignRight) << name;
    }
    const int rows[] = {30, 55, 80, 105, 130};
    for (int i = 0; i < 5; ++i) {
        const std::string name = "ud" + std::to_string(i + 1);
        const auto& upDown = Find<UpDown>(name.c_str());
        EXPECT_EQ(upDown.x(), 164) << name;
        EXPECT_LE(upDown.y(), rows[i]) << name;
    }
    EXPECT_EQ(Find<UpDown>("ud3").Min(), -100);
    EXPECT_EQ(Find<UpDown>("ud3").Max(), 100);
    EXPECT_EQ(Find<UpDown>("ud4").Max(), 999);
    EXPECT_EQ(Find<UpDown>("ud5").Max(), 1);

    EXPECT_EQ(Find<QPushButton>("Button1").text(), "Save");
    EXPECT_EQ(Text("pnBid"), "Please input new key");
    EXPECT_EQ(Find<QLabel>("Image1").pixmap().size(), QSize(400, 160));
    const auto& pages = Find<QTabWidget>("pcOptions");
    EXPECT_EQ(pages.tabText(0), "Controls");
    EXPECT_EQ(pages.tabText(1), "Options");

    std::vector<std::string> texts;
    for (const auto* label : form_->findChildren<QLabel*>()) {
        texts.push_back(label->text().toStdString());
    }
    for (const char* text : {"Player 1",
                             "Player 2",
                             "Steer Left",
                             "Steer Right",
                             "Accelerate",
                             "Weapon 1",
                             "Weapon 2",
                             "Autopilot",
                             "Fine Steering",
                             "Targeting Assistant",
                             "Sound FX voulume",
                             "Music voulume",
                             "Gamma",
                             "Game speed (delay)",
                             "Draw pointers",
                             "(0 - no sound, 10 - max)",
                             "(0 - no music, 10 - max)",
                             "(0 - default, < - darker, > - brighter)",
                             "(30 - default, < faster, > - slower)",
                             "(default - yes)"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
}

TEST_F(OptionsFormTest, F1IntoPlayer2Weapon1IsShownAndSaved) {
    Open();
    Click("SpeedButton12");
    EXPECT_FALSE(Find<QLabel>("pnBid").isHidden());
    QTest::keyClick(form_.get(), Qt::Key_F1);
    EXPECT_TRUE(Find<QLabel>("pnBid").isHidden());
    EXPECT_EQ(Text("Key12"), "112");
    EXPECT_EQ(form_->Player2Keys[3], 112);
    Save();
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(Saved().ReadInteger("PLAYER2", "WEAPON1", 0), 112);
    EXPECT_EQ(Saved().ReadInteger("PLAYER1", "WEAPON1", 0), 49);
}

TEST_F(OptionsFormTest, EscapeTabAndSpaceAreCapturedAndReachNoControl) {
    auto& form = Open();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto& joystick = Find<QCheckBox>("Joystick1");
    struct Capture {
        Qt::Key key;
        int code;
        const char* label;
    };
    const Capture captures[] = {
        {Qt::Key_Escape, 27, "27"}, {Qt::Key_Tab, 9, "9"}, {Qt::Key_Space, 32, "Space"}};
    for (const auto& capture : captures) {
        SCOPED_TRACE(capture.label);
        joystick.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &joystick);
        Click("SpeedButton1");
        QTest::keyClick(QApplication::focusWidget(), capture.key);
        EXPECT_EQ(form.Player1Keys[0], capture.code);
        EXPECT_EQ(Text("Key1"), capture.label);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), &joystick);
        EXPECT_FALSE(joystick.isChecked());
    }
    // Without a capture the same keys do act: the check above is not vacuous.
    QTest::keyClick(&joystick, Qt::Key_Space);
    EXPECT_TRUE(joystick.isChecked());
    QTest::keyClick(&joystick, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &joystick);
}

TEST_F(OptionsFormTest, EscapeAndEnterNeitherCloseTheWindowNorSave) {
    auto& form = Open();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto& save = Find<QPushButton>("Button1");
    save.setFocus();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&save, key);
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(fs::exists(config_));
}

TEST_F(OptionsFormTest, CaptureDetails) {
    Open();
    // The numeric pad has codes of its own.
    Click("SpeedButton3");
    QTest::keyClick(form_.get(), Qt::Key_8, Qt::KeypadModifier);
    EXPECT_EQ(Text("Key3"), "104");

    // A key without a code keeps the capture waiting.
    Click("SpeedButton5");
    QTest::keyClick(form_.get(), Qt::Key_VolumeUp);
    EXPECT_FALSE(Find<QLabel>("pnBid").isHidden());
    EXPECT_EQ(Text("Key5"), "2");
    QTest::keyClick(form_.get(), Qt::Key_K);
    EXPECT_EQ(Text("Key5"), "K");

    // A second "..." only changes where the next key goes.
    Click("SpeedButton1");
    Click("SpeedButton16");
    QTest::keyClick(form_.get(), Qt::Key_Delete);
    EXPECT_EQ(Text("Key1"), "Left");
    EXPECT_EQ(Text("Key16"), "Delete");

    // Without a capture keys change nothing.
    QTest::keyClick(form_.get(), Qt::Key_Q);
    EXPECT_EQ(Text("Key16"), "Delete");

    Save();
    EXPECT_EQ(Saved().ReadInteger("PLAYER1", "THRUST", 0), 104);
    EXPECT_EQ(Saved().ReadInteger("PLAYER1", "WEAPON2", 0), 75);
    EXPECT_EQ(Saved().ReadInteger("PLAYER1", "TURN_LEFT", 0), 37);
    EXPECT_EQ(Saved().ReadInteger("PLAYER2", "LOCK", 0), 46);
}

TEST_F(OptionsFormTest, ValuesPassThroughTheGrid) {
    WriteConfig("[MISC]\nSFX_VOLUME=-3999\nMUSIC_VOLUME=-1\nGAMMA=1500\nDRAW_POINTERS=5\n"
                "[PLAYER1]\nCON_TYPE=2\n[PLAYER2]\nCON_TYPE=1\n");
    Open();
    EXPECT_EQ(Text("lSound"), "0");
    EXPECT_EQ(Text("lMusic"), "9");
    EXPECT_EQ(Text("lGamma"), "1");
    EXPECT_EQ(Text("lPointers"), "No");
    EXPECT_EQ(Find<UpDown>("ud5").Position(), 1); // 5 shows as the nearest end
    EXPECT_FALSE(Find<QCheckBox>("Joystick1").isChecked());
    EXPECT_TRUE(Find<QCheckBox>("Joystick2").isChecked());
    Save();
    const auto saved = Saved();
    EXPECT_EQ(saved.ReadInteger("MISC", "SFX_VOLUME", 1), -4000);
    EXPECT_EQ(saved.ReadInteger("MISC", "MUSIC_VOLUME", 1), -400);
    EXPECT_EQ(saved.ReadInteger("MISC", "GAMMA", 1), 1000);
    EXPECT_EQ(saved.ReadInteger("PLAYER1", "CON_TYPE", 1), 0);
    EXPECT_EQ(saved.ReadInteger("PLAYER2", "CON_TYPE", 0), 1);
    EXPECT_EQ(saved.ReadInteger("MISC", "DRAW_POINTERS", 0), 1); // true for the game, as 5 was
    EXPECT_TRUE(reports_.empty());
}

TEST_F(OptionsFormTest, PositionsOutsideTheRangeShowTheNearestEndAndTheComputedNumber) {
    WriteConfig("[MISC]\nSFX_VOLUME=400\nGAMMA=-200000\nGAME_SPEED=5000\n");
    Open();
    EXPECT_EQ(Text("lSound"), "11");
    EXPECT_EQ(Find<UpDown>("ud1").Position(), 10);
    EXPECT_EQ(Text("lGamma"), "-200");
    EXPECT_EQ(Find<UpDown>("ud3").Position(), -100);
    EXPECT_EQ(Text("lSpeed"), "5000");
    EXPECT_EQ(Find<UpDown>("ud4").Position(), 999);
    Save();
    EXPECT_EQ(Saved().ReadInteger("MISC", "SFX_VOLUME", 1), 0);
    EXPECT_EQ(Saved().ReadInteger("MISC", "GAMMA", 1), -100000);
    EXPECT_EQ(Saved().ReadString("MISC", "GAME_SPEED", ""), "5000"); // as the label shows it

    ClickUpDown("ud4", false);
    EXPECT_EQ(Text("lSpeed"), "998");
    Save();
    EXPECT_EQ(Saved().ReadString("MISC", "GAME_SPEED", ""), "998");
}

TEST_F(OptionsFormTest, AValueLabelShowsItsWholeNumber) {
    WriteConfig("[MISC]\nSFX_VOLUME=13102800\nMUSIC_VOLUME=-8000\nGAMMA=-32768000\nGAME_SPEED=-32768\n");
    Open();
    struct Shown {
        const char* label;
        const char* text;
    };
    const Shown shown[] = {{"lSound", "32767"},
                           {"lMusic", "-10"},
                           {"lGamma", "-32768"},
                           {"lSpeed", "-32768"},
                           {"lPointers", "No"}};
    for (const auto& s : shown) {
        SCOPED_TRACE(s.label);
        const auto& label = Find<QLabel>(s.label);
        EXPECT_EQ(label.text().toStdString(), s.text);
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
        EXPECT_EQ(label.geometry().right() + 1, 152);
    }
    EXPECT_TRUE(reports_.empty());
}

TEST_F(OptionsFormTest, UpDownsStepWithoutWrapping) {
    Open();
    ClickUpDown("ud1", false);
    EXPECT_EQ(Text("lSound"), "9");
    ClickUpDown("ud1", true, 3);
    EXPECT_EQ(Text("lSound"), "10");
    ClickUpDown("ud2", false, 12);
    EXPECT_EQ(Text("lMusic"), "0");
    ClickUpDown("ud3", true, 2);
    EXPECT_EQ(Text("lGamma"), "2");
    ClickUpDown("ud4", false, 5);
    EXPECT_EQ(Text("lSpeed"), "25");
    ClickUpDown("ud5", true, 2);
    EXPECT_EQ(Text("lPointers"), "Yes");
    ClickUpDown("ud5", false);
    EXPECT_EQ(Text("lPointers"), "No");
    ClickUpDown("ud5", true);
    Save();
    const auto saved = Saved();
    EXPECT_EQ(saved.ReadInteger("MISC", "SFX_VOLUME", 1), 0);
    EXPECT_EQ(saved.ReadInteger("MISC", "MUSIC_VOLUME", 1), -4000);
    EXPECT_EQ(saved.ReadInteger("MISC", "GAMMA", 1), 2000);
    EXPECT_EQ(saved.ReadInteger("MISC", "GAME_SPEED", 1), 25);
    EXPECT_EQ(saved.ReadInteger("MISC", "DRAW_POINTERS", 0), 1);
}

TEST_F(OptionsFormTest, ConversionErrorsAreReportedAndTheRestLoads) {
    WriteConfig("[MISC]\nSFX_VOLUME=2147483647\nMUSIC_VOLUME=-2000\nGAMMA=40000000\nGAME_SPEED=45\n"
                "[PLAYER1]\nTURN_LEFT=90\nCON_TYPE=1\n");
    Open();
    EXPECT_EQ(reports_, (std::vector<std::string>{"Integer overflow", "Range check error"}));
    EXPECT_EQ(Text("lSound"), "10"); // kept its default
    EXPECT_EQ(Text("lGamma"), "0");
    EXPECT_EQ(Text("lMusic"), "5");
    EXPECT_EQ(Text("lSpeed"), "45");
    EXPECT_EQ(Text("Key1"), "Z");
    EXPECT_TRUE(Find<QCheckBox>("Joystick1").isChecked());
}

TEST_F(OptionsFormTest, SaveKeepsOtherSectionsAndLines) {
    const std::string before = "; my settings\n[SCREEN]\nWIDTH=800\n\n[MISC]\nGAME_SPEED=20\nNOTE=x\n";
    WriteConfig(before);
    Open();
    Save();
    const std::string after = ReadConfig();
    EXPECT_EQ(after.rfind("; my settings\n[SCREEN]\nWIDTH=800\n\n[MISC]\nGAME_SPEED=20\nNOTE=x\n", 0), 0u)
        << after;
    EXPECT_EQ(Saved().ReadInteger("SCREEN", "WIDTH", 0), 800);
    EXPECT_EQ(Saved().ReadInteger("PLAYER1", "LOCK", 0), 52);
}

TEST_F(OptionsFormTest, SaveWritesInTheSettingsProgramsOrder) {
    Open();
    Save();
    std::vector<std::string> keys;
    std::istringstream lines(ReadConfig());
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) {
            keys.push_back(line.substr(0, line.find('=')));
        }
    }
    const std::vector<std::string> expected = {
        "[PLAYER1]",  "TURN_LEFT",    "TURN_RIGHT", "THRUST",     "WEAPON1",      "WEAPON2",    "AUTOPILOT",
        "FINE",       "LOCK",         "CON_TYPE",   "[PLAYER2]",  "TURN_LEFT",    "TURN_RIGHT", "THRUST",
        "WEAPON1",    "WEAPON2",      "AUTOPILOT",  "FINE",       "LOCK",         "CON_TYPE",   "[MISC]",
        "SFX_VOLUME", "MUSIC_VOLUME", "GAMMA",      "GAME_SPEED", "DRAW_POINTERS"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(Saved().ReadString("MISC", "GAME_SPEED", ""), "30");
    EXPECT_EQ(Saved().ReadString("MISC", "DRAW_POINTERS", ""), "0");
    EXPECT_TRUE(reports_.empty());
}

TEST_F(OptionsFormTest, AWriteFailureIsReportedWithThePath) {
    config_ = folder_.Path("missing/config.ini");
    Open();
    Save();
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0], "Unable to write to " + config_.string());
    EXPECT_FALSE(fs::exists(folder_.Path("missing")));
    EXPECT_TRUE(form_->isVisible());
}

TEST_F(OptionsFormTest, ClosingWithoutSaveWritesNothing) {
    WriteConfig("[MISC]\nGAME_SPEED=20\n");
    Open();
    ClickUpDown("ud4", true);
    Click("SpeedButton1");
    QTest::keyClick(form_.get(), Qt::Key_X);
    form_->close();
    form_.reset();
    EXPECT_EQ(ReadConfig(), "[MISC]\nGAME_SPEED=20\n");
}

} // namespace
