#pragma once

#include "platform/AudioBackend.h"

#include <memory>
#include <vector>

struct Mix_Chunk;

namespace zt {

// SDL2_mixer. Open() returns null when no device opens; the mixer is global, so only one lives at a time.
class MixerAudio : public AudioBackend {
public:
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    ClipId LoadClip(const std::filesystem::path& file) override;
    void FreeClip(ClipId clip) override;
    int Start(ClipId clip, bool looped, int mixVolume, int channel) override;
    bool IsPlaying(int channel, ClipId clip) const override;
    void Halt(int channel, ClipId clip) override;
    void SetVolume(int channel, ClipId clip, int mixVolume) override;
    const char* Name() const override { return "mixer"; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::vector<std::unique_ptr<Mix_Chunk, ChunkDeleter>> clips_;
    int channels_ = 0;

    MixerAudio() = default;
    Mix_Chunk* Chunk(ClipId clip) const;
};

} // namespace zt
