#pragma once

#include "platform/AudioBackend.h"

#include <string>
#include <vector>

namespace zt {

// A sound device for tests: channels that play until told to finish, and a log of every call.
class RecordingAudio : public AudioBackend {
public:
    struct Channel {
        ClipId clip = -1;
        bool playing = false;
        bool looped = false;
        int volume = 0;
        int starts = 0; // how often this channel was (re)started
    };
    enum class Op { Start, Halt, Volume };
    struct Call {
        Op op;
        ClipId clip;
        int channel;
        int volume;  // Start and Volume
        bool looped; // Start
    };

    ClipId LoadClip(const std::filesystem::path& file) override;
    void FreeClip(ClipId clip) override;
    int Start(ClipId clip, bool looped, int mixVolume, int channel) override;
    bool IsPlaying(int channel, ClipId clip) const override;
    void Halt(int channel, ClipId clip) override;
    void SetVolume(int channel, ClipId clip, int mixVolume) override;
    const char* Name() const override { return "recording"; }

    // A one-shot copy reaching its end.
    void Finish(int channel);

    const std::vector<Channel>& Channels() const { return channels_; }
    const std::vector<Call>& Calls() const { return calls_; }
    const std::vector<std::filesystem::path>& Files() const { return files_; } // by ClipId
    int PlayingCount(ClipId clip) const;
    void ClearCalls() { calls_.clear(); }

private:
    std::vector<Channel> channels_;
    std::vector<Call> calls_;
    std::vector<std::filesystem::path> files_;
    std::vector<bool> freed_;
};

} // namespace zt
