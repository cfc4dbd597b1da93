#pragma once

#include "platform/AudioBackend.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zt {

// Named sounds, looked up without regard to case (first match). Volumes are hundredths of a decibel,
// kept between -4000 and 0. A looped sound plays as one instance and restarts from its beginning when
// played again; a one-shot sound overlaps itself on new channels up to VoiceCap copies, past which its
// oldest copy restarts. Every sound, the music included, lives here.
class SoundList {
public:
    static constexpr int VoiceCap = 32;
    static constexpr int MinVolume = -4000;
    static constexpr int MaxVolume = 0;

    explicit SoundList(std::unique_ptr<AudioBackend> backend);
    ~SoundList();
    SoundList(const SoundList&) = delete;
    SoundList& operator=(const SoundList&) = delete;

    // Find-or-add by name, then read the file. A reused sound keeps its volume; a new one has 0.
    // Raises "Wave is invalid" for a bad file and "Cannot open file %s" for a missing one.
    void LoadWave(const std::filesystem::path& file, std::string_view name, bool looped);

    int Count() const { return static_cast<int>(sounds_.size()); }
    int IndexOf(std::string_view name) const; // -1 when absent
    bool Contains(std::string_view name) const { return IndexOf(name) >= 0; }
    const std::string& Name(int index) const;

    // By name: raise "Wave '%s' not found" for a name not in the list.
    void Play(std::string_view name);
    void Stop(std::string_view name);
    void SetVolume(std::string_view name, int centibels);
    int Volume(std::string_view name) const;

    // By index (0 .. Count() - 1).
    void Play(int index);
    void Stop(int index);                     // every copy
    void SetVolume(int index, int centibels); // clamped; applies to playing copies too
    int Volume(int index) const;
    bool Looped(int index) const;
    void SetLooped(int index, bool looped);
    int PlayingCopies(int index) const;

    void StopAll();

    AudioBackend& Backend() { return *backend_; }

    // Mix volume (1..128) for hundredths of a decibel: max(1, round(128 x 10^(cB / 2000))).
    static int MixVolume(int centibels);
    static int ClampVolume(int centibels);

private:
    struct Sound {
        std::string name;
        AudioBackend::ClipId clip = -1;
        bool looped = false;
        int volume = 0;
        std::vector<int> voices; // channels, oldest first
    };
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Sound> sounds_;
    std::unordered_map<std::string, int> index_; // lower-case name -> first index

    int Require(std::string_view name) const;
    Sound& At(int index);
    const Sound& At(int index) const;
    void DropFinished(Sound& sound) const;
};

} // namespace zt
