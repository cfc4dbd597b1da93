#pragma once

#include <filesystem>
#include <memory>

namespace zt {

// What the sound list needs from a sound device: decoded clips and numbered channels that play them.
// A channel number stays valid while it plays its clip; afterwards another clip may take the channel,
// so every channel operation names the clip it expects and does nothing when the channel moved on.
class AudioBackend {
public:
    using ClipId = int;

    virtual ~AudioBackend() = default;

    // Reads a RIFF wave file. Raises zt::Error("Wave is invalid") for a bad file.
    virtual ClipId LoadClip(const std::filesystem::path& file) = 0;
    virtual void FreeClip(ClipId clip) = 0;

    // Starts the clip from its beginning. channel < 0: on a free channel (more channels are made when all
    // are busy); channel >= 0: on that channel, cutting what it played. Returns the channel, -1 on failure.
    virtual int Start(ClipId clip, bool looped, int mixVolume, int channel) = 0;
    virtual bool IsPlaying(int channel, ClipId clip) const = 0;
    virtual void Halt(int channel, ClipId clip) = 0;
    virtual void SetVolume(int channel, ClipId clip, int mixVolume) = 0;

    virtual const char* Name() const = 0;
};

// The SDL2_mixer device at 44.1 kHz stereo; if no device opens, SDL's dummy audio driver; if that fails
// too, the null back end.
std::unique_ptr<AudioBackend> OpenAudio();

} // namespace zt
