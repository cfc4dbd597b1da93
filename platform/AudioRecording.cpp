#include "platform/AudioRecording.h"

#include "platform/AudioWave.h"

#include <algorithm>

namespace zt {

AudioBackend::ClipId RecordingAudio::LoadClip(const std::filesystem::path& file) {
    CheckWaveFile(file);
    files_.push_back(file);
    freed_.push_back(false);
    return static_cast<ClipId>(files_.size()) - 1;
}

void RecordingAudio::FreeClip(ClipId clip) {
    for (auto& channel : channels_) {
        if (channel.clip == clip) {
            channel.playing = false;
        }
    }
    if (clip >= 0 && clip < static_cast<ClipId>(freed_.size())) {
        freed_[static_cast<size_t>(clip)] = true;
    }
}

int RecordingAudio::Start(ClipId clip, bool looped, int mixVolume, int channel) {
    if (channel < 0) {
        auto free =
            std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.playing; });
        if (free == channels_.end()) {
            channels_.emplace_back();
            free = channels_.end() - 1;
        }
        channel = static_cast<int>(free - channels_.begin());
    } else if (channel >= static_cast<int>(channels_.size())) {
        channels_.resize(static_cast<size_t>(channel) + 1);
    }
    auto& c = channels_[static_cast<size_t>(channel)];
    c.clip = clip;
    c.playing = true;
    c.looped = looped;
    c.volume = mixVolume;
    ++c.starts;
    calls_.push_back({Op::Start, clip, channel, mixVolume, looped});
    return channel;
}

bool RecordingAudio::IsPlaying(int channel, ClipId clip) const {
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        return false;
    }
    const auto& c = channels_[static_cast<size_t>(channel)];
    return c.playing && c.clip == clip;
}

void RecordingAudio::Halt(int channel, ClipId clip) {
    if (IsPlaying(channel, clip)) {
        channels_[static_cast<size_t>(channel)].playing = false;
        calls_.push_back({Op::Halt, clip, channel, 0, false});
    }
}

void RecordingAudio::SetVolume(int channel, ClipId clip, int mixVolume) {
    if (IsPlaying(channel, clip)) {
        channels_[static_cast<size_t>(channel)].volume = mixVolume;
        calls_.push_back({Op::Volume, clip, channel, mixVolume, false});
    }
}

void RecordingAudio::Finish(int channel) {
    if (channel >= 0 && channel < static_cast<int>(channels_.size())) {
        channels_[static_cast<size_t>(channel)].playing = false;
    }
}

int RecordingAudio::PlayingCount(ClipId clip) const {
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(),
                                          [clip](const Channel& c) { return c.playing && c.clip == clip; }));
}

} // namespace zt
