#include "tests/shell/ShellFixture.h"

#include "game/shell/Resources.h"
#include "platform/Bitmap.h"
#include "platform/Color.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace zt::test {

void RecordingDisplay::Present(const uint32_t* pixels, int width, int height, int pitchInPixels) {
    HeadlessDisplay::Present(pixels, width, height, pitchInPixels);
    if (OnEvent) {
        OnEvent("present");
    }
}

void RecordingDisplay::SetGammaRamp(const GammaRamp& ramp) {
    Ramps.push_back(ramp);
    HeadlessDisplay::SetGammaRamp(ramp);
    if (OnEvent) {
        OnEvent("gamma");
    }
}

namespace {

std::filesystem::path MakeTempDir() {
    static std::atomic<int> counter{0};
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto dir = base / ("zt-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                           std::to_string(random()));
        if (std::filesystem::create_directory(dir)) {
            return dir;
        }
    }
    throw std::runtime_error("no temporary folder");
}

void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

ShellFixture::ShellFixture() : dir_(MakeTempDir()) {
    Errors.SetMessageBox([](const std::string&, const std::string&) {});
}

ShellFixture::~ShellFixture() {
    form_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::filesystem::path ShellFixture::Path(std::string_view relative) const {
    return dir_ / std::filesystem::path(relative);
}

void ShellFixture::WriteText(std::string_view relative, std::string_view text) const {
    const auto file = Path(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void ShellFixture::WriteBitmap(std::string_view relative, int width, int height, int32_t color) const {
    WriteBitmap(relative, Surface(width, height, ColorToPixel(color)));
}

void ShellFixture::WriteBitmap(std::string_view relative, const Surface& pixels) const {
    const auto file = Path(relative);
    std::filesystem::create_directories(file.parent_path());
    Bitmap::Save(pixels, file);
}

void ShellFixture::WriteWave(std::string_view relative) const {
    constexpr uint32_t rate = 22050;
    constexpr uint32_t samples = 64;
    std::string wave = "RIFF";
    PutLE(wave, 36 + samples * 2, 4);
    wave += "WAVEfmt ";
    PutLE(wave, 16, 4);
    PutLE(wave, 1, 2); // PCM
    PutLE(wave, 1, 2); // mono
    PutLE(wave, rate, 4);
    PutLE(wave, rate * 2, 4);
    PutLE(wave, 2, 2);
    PutLE(wave, 16, 2);
    wave += "data";
    PutLE(wave, samples * 2, 4);
    wave.append(samples * 2, '\0');
    WriteText(relative, wave);
}

void ShellFixture::WriteStartupFiles() const {
    for (const CarriedPicture& picture : CarriedPictures()) {
        std::string file = CarriedPictureFile(picture.list, picture.name);
        std::replace(file.begin(), file.end(), '\\', '/');
        WriteBitmap(file, 8, 8, 0x336699);
    }
    std::string sound(CarriedSoundFile);
    std::replace(sound.begin(), sound.end(), '\\', '/');
    WriteWave(sound);
    for (const char* file : {"brevadon", "lgamemenu_blank", "lgamemenu", "credits", "art1", "art2", "art3",
                             "art4", "options", "selector", "lgui", "lgui_mask"}) {
        WriteBitmap(std::string("graphics/") + file + ".img", 16, 16, 0x204080);
    }
    WriteBitmap("graphics/planets.img", 200, 200, 0x102030);
    WriteBitmap("graphics/bbattle.img", 16, 16, 0x010203);
    WriteBitmap("graphics/abattle.img", 16, 16, 0x010203);
    WriteWave("sounds/music/intro.wav");
    WriteWave("sounds/music/loop.wav");
}

void ShellFixture::CopyBuiltGameFolder() const {
    const std::filesystem::path built = ZT_TEST_GAME_DIR;
    using Options = std::filesystem::copy_options;
    // Pictures, sounds and fonts are only read: linked file by file. What the game writes is copied.
    for (const char* folder : {"graphics", "sounds", "ships", "fonts"}) {
        if (!std::filesystem::exists(built / folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(built / folder)) {
            const auto target = dir_ / std::filesystem::relative(entry.path(), built);
            if (entry.is_directory()) {
                std::filesystem::create_directories(target);
            } else {
                std::filesystem::create_directories(target.parent_path());
                std::filesystem::create_symlink(entry.path(), target);
            }
        }
    }
    for (const char* folder : {"data", "saves", "screenshots"}) {
        if (std::filesystem::exists(built / folder)) {
            std::filesystem::copy(built / folder, dir_ / folder, Options::recursive);
        }
    }
}

void ShellFixture::UseText() {
    text_ = std::make_unique<TextEngine>(ZT_TEST_FONT_DIR);
}

TfmMain& ShellFixture::Start() {
    auto audio = std::make_unique<RecordingAudio>();
    Audio = audio.get();
    form_ = std::make_unique<TfmMain>(
        TShellParts{Display, std::move(audio), Input, Errors, text_.get(), dir_, canvas_, &Time});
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
