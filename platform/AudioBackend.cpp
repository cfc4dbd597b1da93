#include "platform/AudioBackend.h"

#include "platform/AudioMixer.h"
#include "platform/AudioNull.h"

namespace zt {

std::unique_ptr<AudioBackend> OpenAudio() {
    if (auto mixer = MixerAudio::Open()) {
        return mixer;
    }
    return std::make_unique<NullAudio>();
}

} // namespace zt
