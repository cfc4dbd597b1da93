#include "platform/AudioBackend.h"

#include "common/Error.h"
#include "platform/AudioNull.h"
#include "platform/AudioRecording.h"
#include "platform/SoundList.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaveFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zt {
namespace {

// The real mixer on SDL's dummy audio driver.
TEST(SoundMixer, OpensAndPlaysOverlappingCopies) {
    test::TempFolder folder("zt-sound-mixer");
    folder.Write("shot.wav", test::WaveBytes(44100, 22050, 25));
    folder.Write("bad.wav", "RIFF");
    auto backend = OpenAudio();
    ASSERT_STREQ(backend->Name(), "mixer");
    SoundList sounds(std::move(backend));
    sounds.LoadWave(folder.Path() / "shot.wav", "shot", false);
    EXPECT_THROW(sounds.LoadWave(folder.Path() / "bad.wav", "bad", false), Error);

    // More copies than the first pool of channels: the pool grows.
    for (int i = 0; i < 20; ++i) {
        sounds.Play("shot");
    }
    EXPECT_EQ(sounds.PlayingCopies(0), 20);
    sounds.SetVolume("shot", -2000);
    sounds.Stop("shot");
    EXPECT_EQ(sounds.PlayingCopies(0), 0);
}

std::string BigEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return out;
}

// A copy with a 32-bit little-endian field replaced.
std::string Patched(std::string bytes, std::size_t at, uint32_t value) {
    std::string field;
    for (int i = 0; i < 4; ++i) {
        field.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return bytes.replace(at, field.size(), field);
}

// The most address space the process has held, which a claim allocated but never touched raises too.
long VirtualPeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmPeak:", 0) == 0) {
            return std::stol(line.substr(7));
        }
    }
    return 0;
}

// 64 frames of 16-bit mono silence at 22050 Hz as AIFF: a format SDL_mixer decodes, but not a wave.
std::string AiffBytes() {
    const std::string samples(128, '\0');
    const std::string common = "COMM" + BigEndian(18, 4) + BigEndian(1, 2) + BigEndian(64, 4) +
                               BigEndian(16, 2) + std::string("\x40\x0D\xAC\x44\0\0\0\0\0\0", 10);
    const std::string sound = "SSND" + BigEndian(8 + 128, 4) + BigEndian(0, 4) + BigEndian(0, 4) + samples;
    return "FORM" + BigEndian(static_cast<uint32_t>(4 + common.size() + sound.size()), 4) + "AIFF" + common +
           sound;
}

// 64 samples of 8-bit silence at 10 kHz as a Creative voice file.
std::string VocBytes() {
    std::string voc = "Creative Voice File\x1A";
    voc += std::string("\x1A\x00\x0A\x01\x29\x11", 6);
    voc += std::string("\x01\x42\x00\x00\x9C\x00", 6); // sound data: 66 bytes, 10 kHz, 8-bit
    voc += std::string(64, '\x80');
    voc += std::string(1, '\0');
    return voc;
}

// Every back end takes the same files: with a device, SDL_mixer decoded AIFF and voice files named
// ".wav" too, which the back ends without one refused.
TEST(SoundMixer, EveryBackEndTakesTheSameFiles) {
    test::TempFolder folder("zt-sound-rule");
    const std::string wave = test::WaveBytes(64);
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    const std::vector<Case> cases = {
        {"riff.wav", wave, true},
        {"aiff.wav", AiffBytes(), false},
        {"voc.wav", VocBytes(), false},
        {"headless.wav", wave.substr(8), false}, // "WAVE" without the RIFF chunk around it
        {"empty.wav", "", false},
        {"riff-only.wav", "RIFF", false},
        {"rifx.wav", "RIFX" + wave.substr(4), false},
        // A data chunk claiming 4 GB in a 172-byte file loads what the file holds, without the decoder
        // allocating the claim first.
        {"claims-more.wav", Patched(wave, 40, 0xFFFFFF87), true},
        // 4000 bytes at 1 Hz asked the mixer for a 1.4 GB conversion buffer; past 1 GiB a wave is refused
        // (a little larger, the mixer's count overflowed and it refused what the others took).
        {"one-hertz.wav", Patched(Patched(test::WaveBytes(2000), 24, 1), 28, 2), false},
    };
    auto mixer = OpenAudio();
    ASSERT_STREQ(mixer->Name(), "mixer");
    NullAudio null;
    RecordingAudio recording;
    const std::vector<AudioBackend*> backends = {mixer.get(), &null, &recording};
    const long peakBefore = VirtualPeakKilobytes();
    for (const Case& c : cases) {
        const auto file = folder.Write(c.name, c.bytes);
        for (AudioBackend* backend : backends) {
            std::string error;
            try {
                backend->FreeClip(backend->LoadClip(file));
            } catch (const Error& e) {
                error = e.what();
            }
            EXPECT_EQ(error, c.loads ? "" : "Wave is invalid") << c.name << " on " << backend->Name();
        }
    }
    EXPECT_LT(VirtualPeakKilobytes() - peakBefore, 512 * 1024) << "address space reserved for the claims";
}

// 16-bit stereo at the rate given: the generator's format when the rate is the mixer's.
std::string StereoWave(uint32_t frames, uint32_t rate) {
    std::string mono = test::WaveBytes(frames * 2, rate, 25); // the same bytes, read as stereo frames
    mono = Patched(mono, 22 - 2, 0x00020001u);                // format 1, two channels
    mono = Patched(mono, 28, rate * 4);                       // bytes per second
    mono[32] = 4;                                             // bytes per frame
    return mono;
}

// A file in the mixer's own format is kept as decoded; one in another format is converted at load;
// both play, and replacing or freeing them leaves nothing behind (the sanitizers check).
TEST(SoundMixer, FilesInTheDeviceFormatAndOthersLoadAndPlay) {
    test::TempFolder folder("zt-sound-formats");
    folder.Write("device.wav", StereoWave(44100, 44100));
    folder.Write("other.wav", test::WaveBytes(22050, 22050, 25));
    folder.Write("odd.wav", StereoWave(1001, 11025));
    SoundList sounds(OpenAudio());
    ASSERT_STREQ(sounds.Backend().Name(), "mixer");
    sounds.LoadWave(folder.Path() / "device.wav", "device", false);
    sounds.LoadWave(folder.Path() / "other.wav", "other", true);
    sounds.LoadWave(folder.Path() / "odd.wav", "odd", false);
    for (const char* name : {"device", "other", "odd"}) {
        sounds.Play(name);
        EXPECT_EQ(sounds.PlayingCopies(sounds.IndexOf(name)), 1) << name;
    }
    sounds.LoadWave(folder.Path() / "other.wav", "device", false); // replaces the kept samples
    sounds.Play("device");
    EXPECT_EQ(sounds.PlayingCopies(sounds.IndexOf("device")), 1);
}

} // namespace
} // namespace zt
