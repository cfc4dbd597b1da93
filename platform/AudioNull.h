#pragma once

#include "platform/AudioBackend.h"

#include <vector>

namespace zt {

// No sound device: files are still checked so that a bad wave raises the same error, and nothing plays.
class NullAudio : public AudioBackend {
public:
    ClipId LoadClip(const std::filesystem::path& file) override;
    void FreeClip(ClipId) override {}
    int Start(ClipId, bool, int, int) override { return -1; }
    bool IsPlaying(int, ClipId) const override { return false; }
    void Halt(int, ClipId) override {}
    void SetVolume(int, ClipId, int) override {}
    const char* Name() const override { return "null"; }

private:
    int clips_ = 0;
};

} // namespace zt
