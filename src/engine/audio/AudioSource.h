#pragma once

#include <string_view>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

/// An object's one voice: a new sound replaces the last, and it falls silent when the object is switched off.
class AudioSource final : public Component {
public:
    bool IsPlaying() const { return _sound.IsPlaying(); }
    void Play(std::string_view soundGroup) {
        _sound.Stop();
        _sound = GetEngine().Audio().PlaySound(soundGroup);
    }

    void OnDisable() override { _sound.Stop(); }

private:
    SoundHandle _sound;
};

} // namespace engine
