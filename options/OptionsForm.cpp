#include "options/OptionsForm.h"

#include "common/Error.h"
#include "common/IniFile.h"
#include "common/VirtualKeys.h"
#include "options/Banner.h"
#include "options/QtVirtualKeys.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMessageBox>
#include <algorithm>
#include <string>

namespace zt::options {

void ShowErrorBox(QWidget& parent, const QString& text) {
    QMessageBox::critical(&parent, QApplication::applicationName(), text);
}

} // namespace zt::options

using namespace zt::options;

namespace {

constexpr int kClientWidth = 403;
constexpr int kClientHeight = 413;
constexpr int kRowHeight = 13;

constexpr std::array<const char*, kKeysPerPlayer> kRowCaptions = {
    "Steer Left", "Steer Right", "Accelerate",    "Weapon 1",
    "Weapon 2",   "Autopilot",   "Fine Steering", "Targeting Assistant"};
constexpr int kFirstRowY = 40;
constexpr int kRowStep = 16;

// One player's column on page "Controls".
struct PlayerColumn {
    const char* heading;
    int left;         // heading, rule and row captions
    int joystickLeft; // check box
    int keyLeft;      // key labels
    int buttonLeft;   // "..." buttons
};
constexpr std::array<PlayerColumn, 2> kColumns = {{
    {"Player 1", 6, 86, 118, 169},
    {"Player 2", 203, 283, 315, 366},
}};

// One row of page "Options".
struct OptionRow {
    int y;
    const char* caption;
    const char* upDown;
    PositionRange range;
    const char* label;
    const char* hint;
    int32_t Settings::*value;
};
constexpr std::array<OptionRow, 5> kOptionRows = {{
    {30, "Sound FX voulume", "ud1", kVolumeRange, "lSound", "(0 - no sound, 10 - max)", &Settings::sound},
    {55, "Music voulume", "ud2", kVolumeRange, "lMusic", "(0 - no music, 10 - max)", &Settings::music},
    {80, "Gamma", "ud3", kGammaRange, "lGamma", "(0 - default, < - darker, > - brighter)", &Settings::gamma},
    {105, "Game speed (delay)", "ud4", kSpeedRange, "lSpeed", "(30 - default, < faster, > - slower)",
     &Settings::speed},
    {130, "Draw pointers", "ud5", kPointersRange, "lPointers", "(default - yes)", &Settings::pointers},
}};
constexpr int kPointersRow = 4;
constexpr int kSpeedRow = 3;
constexpr int kOptionCaptionLeft = 8;
constexpr int kValueRight = 152;
constexpr int kValueWidth = 28;
constexpr int kUpDownLeft = 164;
constexpr int kUpDownWidth = 17;
constexpr int kUpDownHeight = 21;

QString KeyLabelName(int slot) {
    // The form names its second label in lower case.
    return slot == 2 ? QStringLiteral("key2") : QStringLiteral("Key%1").arg(slot);
}

QFont Bold(QFont font, int pointSize = 0) {
    font.setBold(true);
    if (pointSize > 0) {
        font.setPointSize(pointSize);
    }
    return font;
}

void MakeRule(QFrame& rule, int left, int top, int width) {
    rule.setFrameShape(QFrame::HLine);
    rule.setFrameShadow(QFrame::Sunken);
    rule.setGeometry(left, top, width, 2);
}

} // namespace

TfmOptions::TfmOptions(std::filesystem::path configPath, ErrorReporter reportError)
    : configPath_(std::move(configPath)), reportError_(std::move(reportError)), Image1(this), pcOptions(this),
      Joystick1(&TabSheet1), Joystick2(&TabSheet1), pnBid(&TabSheet1), Bevel1(this), Button1(this) {
    setObjectName("fmOptions");
    setWindowTitle(kTitle);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(8);
    setFont(font);
    setFixedSize(kClientWidth, kClientHeight);

    Image1.setObjectName("Image1");
    Image1.setGeometry(2, 3, kBannerWidth, kBannerHeight);
    Image1.setPixmap(DrawBanner());

    pcOptions.setObjectName("pcOptions");
    pcOptions.setGeometry(3, 168, 398, 201);
    BuildControlsPage();
    BuildOptionsPage();
    pcOptions.addTab(&TabSheet1, "Controls");
    pcOptions.addTab(&TabSheet2, "Options");
    pcOptions.setCurrentIndex(0);

    Bevel1.setObjectName("Bevel1");
    MakeRule(Bevel1, 5, 376, 393);

    Button1.setObjectName("Button1");
    Button1.setText("Save");
    Button1.setGeometry(326, 384, 75, 25);
    Button1.setAutoDefault(false);
    connect(&Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // Key preview: this form sees every key of the application before any control does.
    qApp->installEventFilter(this);
    FormCreate();
}

TfmOptions::~TfmOptions() {
    qApp->removeEventFilter(this);
}

void TfmOptions::BuildControlsPage() {
    TabSheet1.setObjectName("TabSheet1");
    TabSheet1.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const QFont bold = Bold(font());

    for (std::size_t player = 0; player < kColumns.size(); ++player) {
        const PlayerColumn& column = kColumns[player];
        QLabel& heading = playerHeadings_[player];
        heading.setParent(&TabSheet1);
        heading.setText(column.heading);
        heading.setFont(bold);
        heading.setGeometry(column.left, 8, 70, kRowHeight);

        QCheckBox& joystick = player == 0 ? Joystick1 : Joystick2;
        joystick.setObjectName(player == 0 ? "Joystick1" : "Joystick2");
        joystick.setText("Joystick");
        joystick.setGeometry(column.joystickLeft, 6, 90, 17);

        playerRules_[player].setParent(&TabSheet1);
        MakeRule(playerRules_[player], column.left, 30, 179);

        for (int row = 0; row < kKeysPerPlayer; ++row) {
            const int index = static_cast<int>(player) * kKeysPerPlayer + row;
            const int slot = index + 1;
            const int y = kFirstRowY + row * kRowStep;

            QLabel& caption = rowCaptions_[index];
            caption.setParent(&TabSheet1);
            caption.setText(kRowCaptions[row]);
            caption.setGeometry(column.left, y, column.keyLeft - column.left - 2, kRowHeight);

            QLabel& key = keyLabels_[index];
            key.setParent(&TabSheet1);
            key.setObjectName(KeyLabelName(slot));
            key.setFont(bold);
            key.setGeometry(column.keyLeft, y, column.buttonLeft - column.keyLeft - 2, kRowHeight);

            QToolButton& button = speedButtons_[index];
            button.setParent(&TabSheet1);
            button.setObjectName(QStringLiteral("SpeedButton%1").arg(slot));
            button.setText("...");
            button.setFocusPolicy(Qt::NoFocus);
            button.setGeometry(column.buttonLeft, y, 17, 13);
            connect(&button, &QToolButton::clicked, this, [this, slot] { SpeedButton1Click(slot); });
        }
    }

    pnBid.setObjectName("pnBid");
    pnBid.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnBid.setAlignment(Qt::AlignCenter);
    pnBid.setFont(Bold(font(), 10));
    pnBid.setText("Please input new key");
    pnBid.setAutoFillBackground(true);
    pnBid.setGeometry(40, 72, 305, 41);
    pnBid.raise();
    pnBid.hide();
}

void TfmOptions::BuildOptionsPage() {
    TabSheet2.setObjectName("TabSheet2");
    TabSheet2.setFrameStyle(QFrame::Panel | QFrame::Sunken);

    for (std::size_t index = 0; index < kOptionRows.size(); ++index) {
        const OptionRow& row = kOptionRows[index];
        QLabel& caption = optionCaptions_[index];
        caption.setParent(&TabSheet2);
        caption.setText(row.caption);
        caption.setGeometry(kOptionCaptionLeft, row.y, kValueRight - kValueWidth - kOptionCaptionLeft,
                            kRowHeight);

        QLabel& value = valueLabels_[index];
        value.setParent(&TabSheet2);
        value.setObjectName(row.label);
        value.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value.setGeometry(kValueRight - kValueWidth, row.y, kValueWidth, kRowHeight);

        UpDown& upDown = upDowns_[index];
        upDown.setParent(&TabSheet2);
        upDown.setObjectName(row.upDown);
        upDown.SetRange(row.range.min, row.range.max);
        upDown.setGeometry(kUpDownLeft, row.y + kRowHeight / 2 - kUpDownHeight / 2, kUpDownWidth,
                           kUpDownHeight);
        connect(&upDown, &UpDown::Clicked, this, [this, index] { ud1Click(static_cast<int>(index)); });

        QLabel& hint = optionHints_[index];
        hint.setParent(&TabSheet2);
        hint.setText(row.hint);
        const int hintLeft = kUpDownLeft + kUpDownWidth + 8;
        hint.setGeometry(hintLeft, row.y, pcOptions.width() - hintLeft - 8, kRowHeight);
    }
}

void TfmOptions::FormCreate() {
    LoadSettings();
    ShowKeys();
}

void TfmOptions::LoadSettings() {
    const zt::IniFile ini(configPath_);
    std::vector<std::string> errors;
    const Settings settings = zt::options::LoadSettings(ini, errors);
    Player1Keys = settings.keys[0];
    Player2Keys = settings.keys[1];
    Joystick1.setChecked(settings.joystick[0]);
    Joystick2.setChecked(settings.joystick[1]);
    for (std::size_t index = 0; index < kOptionRows.size(); ++index) {
        const int32_t value = settings.*kOptionRows[index].value;
        upDowns_[index].SetPosition(value);
        ShowValue(static_cast<int>(index), value);
    }
    // The rest has loaded; now the errors are shown, as the default handler would.
    for (const auto& error : errors) {
        reportError_(*this, QString::fromStdString(error));
    }
}

void TfmOptions::ShowKeys() {
    for (int index = 0; index < kSlots; ++index) {
        const int32_t code =
            index < kKeysPerPlayer ? Player1Keys[index] : Player2Keys[index - kKeysPerPlayer];
        keyLabels_[index].setText(QString::fromStdString(zt::KeyName(code)));
    }
}

void TfmOptions::ShowValue(int index, int32_t value) {
    QLabel& label = valueLabels_[index];
    label.setText(
        QString::fromStdString(index == kPointersRow ? PointersLabel(value) : PositionLabel(value)));
    // A long number from the file widens the label to the left, so that none of its digits is cut off.
    const int width = std::max(kValueWidth, label.fontMetrics().horizontalAdvance(label.text()) +
                                                label.width() - label.contentsRect().width());
    label.setGeometry(kValueRight - width, label.y(), width, label.height());
}

void TfmOptions::SpeedButton1Click(int tag) {
    KeySlot = tag;
    pnBid.show();
}

bool TfmOptions::eventFilter(QObject* watched, QEvent* event) {
    if (pnBid.isHidden() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) {
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) {
        return false; // another window, or the key's way through the window system before a control
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // no shortcut takes the key: it comes to us as a key press
        return true;
    }
    FormKeyDown(static_cast<const QKeyEvent&>(*event));
    return true; // consumed, so that no control acts on it
}

bool TfmOptions::FormKeyDown(const QKeyEvent& key) {
    // X11 and Wayland give the key's place as an xkb keycode; elsewhere the scan code means something else.
    const QString platform = QGuiApplication::platformName();
    const bool xkb = platform == "xcb" || platform.startsWith("wayland");
    const auto code = VirtualKeyFromQt(key.key(), key.modifiers(), xkb ? key.nativeScanCode() : 0);
    if (!code) {
        return false; // no key code: keep waiting for one
    }
    if (KeySlot >= 1 && KeySlot <= kKeysPerPlayer) {
        Player1Keys[KeySlot - 1] = *code;
    } else if (KeySlot > kKeysPerPlayer && KeySlot <= kSlots) {
        Player2Keys[KeySlot - kKeysPerPlayer - 1] = *code;
    }
    pnBid.hide();
    ShowKeys();
    return true;
}

void TfmOptions::ud1Click(int index) {
    ShowValue(index, upDowns_[index].Position());
}

Settings TfmOptions::CurrentSettings() const {
    Settings settings;
    settings.keys = {Player1Keys, Player2Keys};
    settings.joystick = {Joystick1.isChecked(), Joystick2.isChecked()};
    for (std::size_t index = 0; index < kOptionRows.size(); ++index) {
        settings.*kOptionRows[index].value = upDowns_[index].Position();
    }
    // The game speed is saved as its label shows it, which may lie outside the up-down's range.
    bool ok = false;
    const int speed = valueLabels_[kSpeedRow].text().toInt(&ok);
    if (ok) {
        settings.speed = speed;
    }
    return settings;
}

void TfmOptions::Button1Click() {
    try {
        zt::IniFile ini(configPath_);
        WriteSettings(ini, CurrentSettings());
        ini.UpdateFile();
    } catch (const std::exception& error) {
        reportError_(*this, QString::fromStdString(error.what()));
    }
}
