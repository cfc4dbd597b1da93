#include "platform/AudioMixer.h"

#include "common/Error.h"
#include "platform/AudioWave.h"
#include "platform/QuietStandardError.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace zt {
namespace {

constexpr int BufferFrames = 1024;
constexpr int FirstChannels = 16;

bool OpenDevice() {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    const MixerFormat device = MixerDeviceFormat();
    if (Mix_OpenAudio(device.frequency, device.format, device.channels, BufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

void MixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk); // halts the channels that play it
}

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (!OpenDevice()) {
        std::fprintf(stderr, "no sound device (%s): the game runs silent\n", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenDevice()) {
            std::fprintf(stderr, "dummy audio: %s; sound is off\n", SDL_GetError());
            return nullptr;
        }
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    audio->channels_ = Mix_AllocateChannels(FirstChannels);
    return audio;
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioBackend::ClipId MixerAudio::LoadClip(const std::filesystem::path& file) {
    // The bytes that passed the rule are the ones decoded.
    std::vector<uint8_t> data;
    WaveSamples wave = DecodeWaveFile(file, data);
    Mix_Chunk* chunk = nullptr;
    if (wave.InDeviceFormat()) {
        // Already the device's format: the check's one decode is the clip (the mixer frees it).
        data = {};
        const uint32_t length = wave.length;
        uint8_t* samples = wave.Release();
        chunk = Mix_QuickLoad_RAW(samples, length);
        if (chunk == nullptr) {
            SDL_free(samples);
        } else {
            chunk->allocated = 1;
        }
    } else {
        // Another format: the mixer converts it now, at load, never when it first plays.
        wave = {};
        SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        chunk = stream == nullptr ? nullptr : Mix_LoadWAV_RW(stream, 1);
    }
    if (chunk == nullptr) {
        throw Error("Wave is invalid");
    }
    clips_.emplace_back(chunk);
    return static_cast<ClipId>(clips_.size()) - 1;
}

void MixerAudio::FreeClip(ClipId clip) {
    if (clip >= 0 && clip < static_cast<ClipId>(clips_.size())) {
        clips_[static_cast<size_t>(clip)].reset();
    }
}

Mix_Chunk* MixerAudio::Chunk(ClipId clip) const {
    if (clip < 0 || clip >= static_cast<ClipId>(clips_.size())) {
        return nullptr;
    }
    return clips_[static_cast<size_t>(clip)].get();
}

int MixerAudio::Start(ClipId clip, bool looped, int mixVolume, int channel) {
    Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr) {
        return -1;
    }
    const int loops = looped ? -1 : 0;
    if (channel < 0) {
        // A free channel; when every one is busy the pool doubles.
        for (int ch = 0; ch < channels_; ++ch) {
            if (Mix_Playing(ch) == 0) {
                channel = ch;
                break;
            }
        }
        if (channel < 0) {
            channel = channels_;
            channels_ = Mix_AllocateChannels(channels_ * 2);
            if (channel >= channels_) {
                return -1;
            }
        }
    } else if (channel >= channels_) {
        return -1;
    }
    Mix_Volume(channel, mixVolume);
    return Mix_PlayChannel(channel, chunk, loops);
}

bool MixerAudio::IsPlaying(int channel, ClipId clip) const {
    Mix_Chunk* chunk = Chunk(clip);
    return chunk != nullptr && channel >= 0 && channel < channels_ && Mix_Playing(channel) != 0 &&
           Mix_GetChunk(channel) == chunk;
}

void MixerAudio::Halt(int channel, ClipId clip) {
    if (IsPlaying(channel, clip)) {
        Mix_HaltChannel(channel);
    }
}

void MixerAudio::SetVolume(int channel, ClipId clip, int mixVolume) {
    if (IsPlaying(channel, clip)) {
        Mix_Volume(channel, mixVolume);
    }
}

} // namespace zt
