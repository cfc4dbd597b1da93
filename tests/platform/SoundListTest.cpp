#include "platform/SoundList.h"

#include "common/Error.h"
#include "platform/AudioNull.h"
#include "platform/AudioRecording.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaveFile.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

class SoundListTest : public ::testing::Test {
protected:
    test::TempFolder folder{"zt-sound"};
    RecordingAudio* audio = nullptr;
    std::unique_ptr<SoundList> sounds;

    void SetUp() override {
        auto backend = std::make_unique<RecordingAudio>();
        audio = backend.get();
        sounds = std::make_unique<SoundList>(std::move(backend));
        folder.Write("laser.wav", test::WaveBytes(2205, 22050, 25));
        folder.Write("music.wav", test::WaveBytes(4410, 22050, 25));
    }

    void Load(const std::string& name, bool looped = false, const std::string& file = "laser.wav") {
        sounds->LoadWave(folder.Path() / file, name, looped);
    }

    std::string ErrorOf(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const Error& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(SoundListTest, NamesAreFoundWithoutRegardToCaseAndReloadingReusesTheSound) {
    Load("Laser1");
    Load("MenuMusic", true, "music.wav");
    EXPECT_EQ(sounds->IndexOf("laser1"), 0);
    EXPECT_EQ(sounds->IndexOf("MENUMUSIC"), 1);
    EXPECT_EQ(sounds->IndexOf("missing"), -1);

    sounds->SetVolume("LASER1", -1200);
    Load("LASER1", false, "music.wav");
    EXPECT_EQ(sounds->Count(), 2);
    EXPECT_EQ(sounds->Name(0), "LASER1");
    EXPECT_EQ(sounds->Volume(0), -1200) << "a reloaded sound keeps its volume";
    EXPECT_EQ(audio->Files().back().filename(), "music.wav");
}

TEST_F(SoundListTest, UnknownNamesAndBadFilesRaiseTheSystemTexts) {
    Load("click");
    EXPECT_EQ(ErrorOf([&] { sounds->Play("boom"); }), "Wave 'boom' not found");
    EXPECT_EQ(ErrorOf([&] { sounds->Stop("Boom"); }), "Wave 'Boom' not found");
    EXPECT_EQ(ErrorOf([&] { sounds->SetVolume("x", 0); }), "Wave 'x' not found");

    folder.Write("bad.wav", "RIFF....WAVEjunk");
    EXPECT_EQ(ErrorOf([&] { Load("click", false, "bad.wav"); }), "Wave is invalid");
    EXPECT_EQ(ErrorOf([&] { Load("new", false, "bad.wav"); }), "Wave is invalid");
    const auto missing = folder.Path() / "none.wav";
    EXPECT_EQ(ErrorOf([&] { Load("new", false, "none.wav"); }), "Cannot open file " + missing.string());

    // A failed load leaves the list as it was.
    EXPECT_EQ(sounds->Count(), 1);
    sounds->Play("click");
    EXPECT_EQ(audio->PlayingCount(0), 1);
}

TEST_F(SoundListTest, OneShotSoundsOverlapOnNewChannels) {
    Load("shot");
    sounds->Play("shot");
    sounds->Play("shot");
    sounds->Play("shot");
    EXPECT_EQ(audio->PlayingCount(0), 3);
    EXPECT_EQ(sounds->PlayingCopies(0), 3);
    ASSERT_EQ(audio->Channels().size(), 3u);

    // A finished copy frees its channel for the next play; the pool does not grow.
    audio->Finish(1);
    sounds->Play("shot");
    EXPECT_EQ(audio->Channels().size(), 3u);
    EXPECT_EQ(audio->Channels()[1].starts, 2);
    EXPECT_EQ(audio->PlayingCount(0), 3);
}

TEST_F(SoundListTest, PastTheCapTheOldestCopyRestarts) {
    Load("beam");
    for (int i = 0; i < SoundList::VoiceCap; ++i) {
        sounds->Play("beam");
    }
    ASSERT_EQ(audio->PlayingCount(0), SoundList::VoiceCap);
    sounds->Play("beam");
    sounds->Play("beam");
    EXPECT_EQ(audio->PlayingCount(0), SoundList::VoiceCap);
    EXPECT_EQ(audio->Channels().size(), static_cast<size_t>(SoundList::VoiceCap));
    EXPECT_EQ(audio->Channels()[0].starts, 2) << "oldest first";
    EXPECT_EQ(audio->Channels()[1].starts, 2);
    EXPECT_EQ(audio->Channels()[2].starts, 1);

    // Replaying every frame for a long time never grows the pool.
    for (int i = 0; i < 1000; ++i) {
        sounds->Play("beam");
    }
    EXPECT_EQ(audio->Channels().size(), static_cast<size_t>(SoundList::VoiceCap));
}

TEST_F(SoundListTest, ALoopedSoundRestartsAsOneInstance) {
    Load("LoopMusic", true, "music.wav");
    sounds->Play("LoopMusic");
    sounds->Play("loopmusic");
    ASSERT_EQ(audio->Channels().size(), 1u);
    EXPECT_EQ(audio->Channels()[0].starts, 2);
    EXPECT_TRUE(audio->Channels()[0].looped);
    EXPECT_EQ(audio->PlayingCount(0), 1);

    sounds->Stop("LoopMusic");
    EXPECT_EQ(audio->PlayingCount(0), 0);
    sounds->Play("LoopMusic");
    EXPECT_EQ(audio->PlayingCount(0), 1);
}

TEST_F(SoundListTest, StopEndsEveryCopyAndLeavesOtherSoundsAlone) {
    Load("a");
    Load("b");
    sounds->Play("a");
    sounds->Play("a");
    audio->Finish(0);
    sounds->Play("b"); // takes the channel that "a" left
    sounds->Stop("a");
    EXPECT_EQ(audio->PlayingCount(0), 0);
    EXPECT_EQ(audio->PlayingCount(1), 1) << "a channel that moved on to another sound keeps playing";
    sounds->StopAll();
    EXPECT_EQ(audio->PlayingCount(1), 0);
}

TEST(SoundVolume, MixVolumeFollowsTheDecibelScale) {
    struct Case {
        int centibels;
        int mix;
    };
    const Case cases[] = {
        {0, 128},   {-1, 128},  {-100, 114}, {-400, 81}, {-600, 64}, {-1000, 40}, {-2000, 13},
        {-2400, 8}, {-3000, 4}, {-3500, 2},  {-3999, 1}, {-4000, 1}, {500, 128},  {-9000, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SoundList::MixVolume(c.centibels), c.mix) << c.centibels;
    }
    EXPECT_EQ(SoundList::ClampVolume(300), 0);
    EXPECT_EQ(SoundList::ClampVolume(-4001), -4000);
}

TEST_F(SoundListTest, VolumeIsClampedAndReachesPlayingCopies) {
    Load("hit");
    sounds->Play("hit");
    sounds->Play("hit");
    EXPECT_EQ(audio->Channels()[0].volume, 128) << "a new sound plays at full volume";
    sounds->SetVolume("hit", -2000);
    EXPECT_EQ(audio->Channels()[0].volume, 13);
    EXPECT_EQ(audio->Channels()[1].volume, 13);
    sounds->Play("hit");
    EXPECT_EQ(audio->Channels()[2].volume, 13);

    sounds->SetVolume("hit", 700);
    EXPECT_EQ(sounds->Volume("hit"), 0);
    sounds->SetVolume("hit", -5000);
    EXPECT_EQ(sounds->Volume("hit"), -4000);
    EXPECT_EQ(audio->Channels()[0].volume, 1);
}

TEST(SoundNullBackend, KeepsNamesAndVolumesAndStillChecksFiles) {
    test::TempFolder folder("zt-sound-null");
    folder.Write("click.wav", test::WaveBytes(2205, 22050, 25));
    folder.Write("bad.wav", "not a wave");
    SoundList sounds(std::make_unique<NullAudio>());
    sounds.LoadWave(folder.Path() / "click.wav", "click", false);
    sounds.SetVolume("click", -800);
    sounds.Play("click");
    EXPECT_EQ(sounds.Volume("CLICK"), -800);
    EXPECT_EQ(sounds.PlayingCopies(0), 0);
    EXPECT_THROW(sounds.LoadWave(folder.Path() / "bad.wav", "bad", false), Error);
}

} // namespace
} // namespace zt
