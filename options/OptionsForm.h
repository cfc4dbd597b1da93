#pragma once

#include "options/Settings.h"
#include "options/UpDown.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

class QKeyEvent;

namespace zt::options {

inline constexpr const char* kTitle = "Zentaris Configuration Utility";

// Shows an error's text as the application's default error handler does.
using ErrorReporter = std::function<void(QWidget& parent, const QString& text)>;
void ShowErrorBox(QWidget& parent, const QString& text);

} // namespace zt::options

// The settings program's one window: both players' keys and joystick use on page "Controls", volumes,
// gamma, game speed and pointers on page "Options", and Save. A top-level window rather than a dialog,
// so that Escape and Enter neither close it nor press a button.
class TfmOptions : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlots = 2 * zt::options::kKeysPerPlayer;

    explicit TfmOptions(std::filesystem::path configPath,
                        zt::options::ErrorReporter reportError = zt::options::ShowErrorBox);
    ~TfmOptions() override;

    void LoadSettings();
    void ShowKeys();

    // Key codes in slot order: slots 1 to 8 are Player1Keys[0..7], slots 9 to 16 Player2Keys[0..7].
    zt::options::PlayerKeys Player1Keys{};
    zt::options::PlayerKeys Player2Keys{};
    int32_t KeySlot = 0; // slot (1 to 16) the next key goes to while pnBid is shown

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kUpDowns = 5;

    std::filesystem::path configPath_;
    zt::options::ErrorReporter reportError_;

    QLabel Image1;
    QTabWidget pcOptions;

    QFrame TabSheet1;
    std::array<QLabel, 2> playerHeadings_;
    QCheckBox Joystick1;
    QCheckBox Joystick2;
    std::array<QFrame, 2> playerRules_;
    std::array<QLabel, kSlots> rowCaptions_;
    std::array<QLabel, kSlots> keyLabels_;         // Key1, key2, Key3 ... Key16
    std::array<QToolButton, kSlots> speedButtons_; // SpeedButton1 ... SpeedButton16
    QLabel pnBid;

    QFrame TabSheet2;
    std::array<QLabel, kUpDowns> optionCaptions_;
    std::array<QLabel, kUpDowns> valueLabels_;          // lSound, lMusic, lGamma, lSpeed, lPointers
    std::array<zt::options::UpDown, kUpDowns> upDowns_; // ud1 ... ud5
    std::array<QLabel, kUpDowns> optionHints_;

    QFrame Bevel1;
    QPushButton Button1;

    void BuildControlsPage();
    void BuildOptionsPage();
    void FormCreate();
    void SpeedButton1Click(int tag);
    bool FormKeyDown(const QKeyEvent& key);
    void ud1Click(int index);
    void Button1Click();
    void ShowValue(int index, int32_t value);
    zt::options::Settings CurrentSettings() const;
};
