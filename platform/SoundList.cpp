#include "platform/SoundList.h"
#include "common/Text.h"

#include "common/Error.h"
#include "common/Numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace zt {
namespace {} // namespace

SoundList::SoundList(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) {
        throw std::invalid_argument("SoundList needs a back end");
    }
}

SoundList::~SoundList() {
    for (auto& sound : sounds_) {
        backend_->FreeClip(sound.clip);
    }
}

int SoundList::ClampVolume(int centibels) {
    return std::clamp(centibels, MinVolume, MaxVolume);
}

int SoundList::MixVolume(int centibels) {
    const double scale = std::pow(10.0, ClampVolume(centibels) / 2000.0);
    return std::max(1, Round(128.0 * scale));
}

void SoundList::LoadWave(const std::filesystem::path& file, std::string_view name, bool looped) {
    // The file is read first, so a bad one leaves the list as it was.
    const AudioBackend::ClipId clip = backend_->LoadClip(file);
    int index = IndexOf(name);
    if (index < 0) {
        index = Count();
        sounds_.push_back(Sound{std::string(name), -1, false, 0, {}});
        index_.emplace(LowerAscii(name), index);
    }
    Sound& sound = At(index);
    sound.voices.clear();
    backend_->FreeClip(sound.clip);
    sound.clip = clip;
    sound.name = std::string(name);
    sound.looped = looped;
}

int SoundList::IndexOf(std::string_view name) const {
    auto found = index_.find(LowerAscii(name));
    return found == index_.end() ? -1 : found->second;
}

int SoundList::Require(std::string_view name) const {
    const int index = IndexOf(name);
    if (index < 0) {
        throw Error(FormatMessage("Wave '%s' not found", name));
    }
    return index;
}

SoundList::Sound& SoundList::At(int index) {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("sound index out of range");
    }
    return sounds_[static_cast<size_t>(index)];
}

const SoundList::Sound& SoundList::At(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("sound index out of range");
    }
    return sounds_[static_cast<size_t>(index)];
}

const std::string& SoundList::Name(int index) const {
    return At(index).name;
}

void SoundList::DropFinished(Sound& sound) const {
    std::erase_if(sound.voices, [&](int channel) { return !backend_->IsPlaying(channel, sound.clip); });
}

void SoundList::Play(std::string_view name) {
    Play(Require(name));
}

void SoundList::Stop(std::string_view name) {
    Stop(Require(name));
}

void SoundList::SetVolume(std::string_view name, int centibels) {
    SetVolume(Require(name), centibels);
}

int SoundList::Volume(std::string_view name) const {
    return Volume(Require(name));
}

void SoundList::Play(int index) {
    Sound& sound = At(index);
    DropFinished(sound);
    const int volume = MixVolume(sound.volume);
    if (sound.looped) {
        // One instance: the copy that plays restarts from its beginning.
        while (sound.voices.size() > 1) {
            backend_->Halt(sound.voices.back(), sound.clip);
            sound.voices.pop_back();
        }
        const int reuse = sound.voices.empty() ? -1 : sound.voices.front();
        sound.voices.clear();
        const int channel = backend_->Start(sound.clip, true, volume, reuse);
        if (channel >= 0) {
            sound.voices.push_back(channel);
        }
        return;
    }
    if (static_cast<int>(sound.voices.size()) >= VoiceCap) {
        // Past the cap the oldest copy starts over and becomes the newest.
        const int oldest = sound.voices.front();
        sound.voices.erase(sound.voices.begin());
        const int channel = backend_->Start(sound.clip, false, volume, oldest);
        if (channel >= 0) {
            sound.voices.push_back(channel);
        }
        return;
    }
    const int channel = backend_->Start(sound.clip, false, volume, -1);
    if (channel >= 0) {
        sound.voices.push_back(channel);
    }
}

void SoundList::Stop(int index) {
    Sound& sound = At(index);
    for (int channel : sound.voices) {
        backend_->Halt(channel, sound.clip);
    }
    sound.voices.clear();
}

void SoundList::StopAll() {
    for (int i = 0; i < Count(); ++i) {
        Stop(i);
    }
}

void SoundList::SetVolume(int index, int centibels) {
    Sound& sound = At(index);
    sound.volume = ClampVolume(centibels);
    DropFinished(sound);
    const int volume = MixVolume(sound.volume);
    for (int channel : sound.voices) {
        backend_->SetVolume(channel, sound.clip, volume);
    }
}

int SoundList::Volume(int index) const {
    return At(index).volume;
}

bool SoundList::Looped(int index) const {
    return At(index).looped;
}

void SoundList::SetLooped(int index, bool looped) {
    At(index).looped = looped;
}

int SoundList::PlayingCopies(int index) const {
    const Sound& sound = At(index);
    return static_cast<int>(std::count_if(sound.voices.begin(), sound.voices.end(), [&](int channel) {
        return backend_->IsPlaying(channel, sound.clip);
    }));
}

} // namespace zt
