#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Playback.h"

namespace engine {

/// Tunes that follow each other round and round. Any number of playlists can sound at once.
class Playlist final {
public:
    /// `clips` is not empty.
    Playlist(std::vector<const AudioClip*> clips, float volume, Mixer& mixer, const Clock& clock)
        : _clips(std::move(clips)), _volume(volume), _mixer(mixer), _clock(clock) {}

    /// Each start opens with the next tune, so short runs hear them all. A playlist that is playing just goes on.
    void Start();
    void Stop() { _playback.reset(); }

    /// Null while stopped.
    const AudioClip* CurrentClip() const { return _playback ? _playback->CurrentClip() : nullptr; }

    /// From 0 to 1; kept across stops and starts.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    /// In the order of the next start.
    std::vector<const AudioClip*> _clips;
    float _volume;
    Mixer& _mixer;
    const Clock& _clock;
    std::optional<Playback> _playback;
};

} // namespace engine
