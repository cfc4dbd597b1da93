#include "tests/support/ShellFixture.h"

#include "game/core/Resources.h"

#include <algorithm>

namespace zt::test {

ShellFixture::ShellFixture() {
    Errors.SetMessageBox([](const std::string&, const std::string&) {});
}

ShellFixture::~ShellFixture() {
    form_.reset();
}

void ShellFixture::UseText() {
    text_ = std::make_unique<TextEngine>(ZT_TEST_FONT_DIR);
}

TfmMain& ShellFixture::Start() {
    auto audio = std::make_unique<RecordingAudio>();
    Audio = audio.get();
    form_ = std::make_unique<TfmMain>(
        TShellParts{Display, std::move(audio), Input, Errors, text_.get(), Dir(), canvas_, &Time});
    Errors.Run([&] { form_->FormCreate(); });
    Errors.Run([&] { form_->DXDrawInitializeSurface(); });
    return *form_;
}

void ShellFixture::Tick(int count) {
    for (int i = 0; i < count; ++i) {
        Time.Advance(static_cast<uint64_t>(std::max(1, form_->DXTimer.Interval())));
        Errors.Run([&] { form_->DXTimerTimer(); });
    }
}

void ShellFixture::Key(uint16_t key, ShiftState shift) {
    Errors.Run([&] { form_->FormKeyDown(key, shift); });
}

void ShellFixture::Click(int x, int y, MouseButton button, ShiftState shift) {
    form_->Mouse = {x, y};
    Errors.Run([&] { form_->DXDrawMouseDown(button, shift, x, y); });
}

void ShellFixture::Close() {
    form_->FormDestroy();
}

bool ShellFixture::Playing(std::string_view sound) const {
    const int index = form_->DXWaveList.IndexOf(sound);
    return index >= 0 && form_->DXWaveList.PlayingCopies(index) > 0;
}

} // namespace zt::test
