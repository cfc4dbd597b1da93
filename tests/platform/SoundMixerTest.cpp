#include "platform/AudioBackend.h"

#include "common/Error.h"
#include "platform/SoundList.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaveFile.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace zt
