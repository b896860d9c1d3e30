/*
 * Sums voices into blocks of output, taking new ones over from the game's thread through a locked
 * queue. The lock covers the queue alone, so `Play` does not wait while `Mix` decodes.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/audio/Voice.h"

namespace engine {

void Mixer::Play(std::weak_ptr<Voice> voice) {
    const std::scoped_lock lock(_newVoicesMutex);
    std::erase_if(_newVoices, [](const auto& waiting) { return waiting.expired(); });
    _newVoices.push_back(std::move(voice));
}

float Mixer::Volume(AudioBus bus) const {
    return bus == AudioBus::Music ? _musicVolume : _soundsVolume;
}

// NaN fails the comparison and becomes 0, as a negative volume does.
void Mixer::SetVolume(AudioBus bus, float volume) {
    (bus == AudioBus::Music ? _musicVolume : _soundsVolume) = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

void Mixer::Mix(std::span<float> output) {
    TakeNewVoices();
    std::ranges::fill(output, 0.0f);
    std::erase_if(_sounding, [&](const auto& voice) { return !voice->MixInto(output, Volume(voice->Bus())); });
    for (float& sample : output)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::TakeNewVoices() {
    const std::scoped_lock lock(_newVoicesMutex);
    for (const auto& waiting : _newVoices) {
        // From here the mixer shares ownership, so a voice can still fade out after its `Playback`
        // is gone.
        if (auto voice = waiting.lock())
            _sounding.push_back(std::move(voice));
    }
    _newVoices.clear();
}

} // namespace engine
