#pragma once

#include "engine/audio/Playback.h"

namespace engine {

/// Refers to one playing sound without owning it. An empty handle, or one whose sound is over, does nothing.
class SoundHandle final {
public:
    SoundHandle() = default;
    explicit SoundHandle(std::weak_ptr<Playback> playback) : _playback(std::move(playback)) {}

    bool IsPlaying() const {
        const auto playback = _playback.lock();
        return playback && playback->CurrentClip() != nullptr;
    }

    void Stop() {
        if (const auto playback = _playback.lock())
            playback->Stop();
    }

private:
    std::weak_ptr<Playback> _playback;
};

} // namespace engine
