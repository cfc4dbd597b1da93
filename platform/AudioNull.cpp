#include "platform/AudioNull.h"

#include "platform/AudioWave.h"

namespace zt {

AudioBackend::ClipId NullAudio::LoadClip(const std::filesystem::path& file) {
    CheckWaveFile(file);
    return clips_++;
}

} // namespace zt
