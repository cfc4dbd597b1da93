// The wave checks of every back end on any bytes: the mixer (on SDL's dummy driver), the null back end
// and the recording one all take the file or all refuse it with "Wave is invalid".

#include "common/Error.h"
#include "fuzz/FuzzSupport.h"
#include "platform/AudioBackend.h"
#include "platform/AudioNull.h"
#include "platform/AudioRecording.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

using zt::fuzz::Require;

std::unique_ptr<zt::AudioBackend> mixer;
int mixerLoads = 0;

std::string LoadOutcome(zt::AudioBackend& backend, const std::filesystem::path& file) {
    try {
        backend.FreeClip(backend.LoadClip(file));
    } catch (const zt::Error& error) {
        return error.what();
    }
    return "";
}

void OpenMixer() {
    mixer = zt::OpenAudio();
    Require(std::string_view(mixer->Name()) == "mixer", "no mixer on SDL's dummy driver");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    OpenMixer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The mixer keeps a slot for every clip it loaded; a fresh one now and then keeps a long run small.
    if (++mixerLoads % 50000 == 0) {
        mixer.reset();
        OpenMixer();
    }
    const auto file =
        zt::fuzz::Scratch().Write("clip.wav", std::string_view(reinterpret_cast<const char*>(data), size));
    zt::NullAudio null;
    zt::RecordingAudio recording;
    const std::string withDevice = LoadOutcome(*mixer, file);
    Require(withDevice.empty() || withDevice == "Wave is invalid", "an error that is not the game's");
    Require(LoadOutcome(null, file) == withDevice, "the null back end and the mixer disagree");
    Require(LoadOutcome(recording, file) == withDevice, "the recording back end and the mixer disagree");
    return 0;
}
