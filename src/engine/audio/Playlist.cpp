/*
 * Plays all its tunes as one looping voice, which lasts until `Stop` drops the playback.
 */
#include "engine/audio/Playlist.h"

#include <algorithm>

#include "engine/audio/Voice.h"

namespace engine {

void Playlist::Start() {
    if (_playback)
        return;
    _playback.emplace(std::make_shared<Voice>(_clips, /*isLooping=*/true, AudioBus::Music, _volume), _mixer, _clock);
    // The voice has its own copy of the order, so this affects only the next start: A, B, C
    // becomes B, C, A.
    std::ranges::rotate(_clips, _clips.begin() + 1);
}

void Playlist::SetVolume(float volume) {
    _volume = volume;
    if (_playback)
        _playback->SetVolume(volume);
}

} // namespace engine
