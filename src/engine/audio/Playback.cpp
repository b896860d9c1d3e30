/*
 * Hands a voice to the mixer once, on construction, and from then on works out the current clip
 * from the unscaled time since that moment, without asking the mixer.
 */
#include "engine/audio/Playback.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "engine/base/Clock.h"

namespace engine {

Playback::Playback(std::shared_ptr<Voice> voice, Mixer& mixer, const Clock& clock)
    : _voice(std::move(voice)), _clock(clock), _startTime(clock.UnscaledTime()) {
    mixer.Play(_voice);
}

const AudioClip* Playback::CurrentClip() const {
    return _voice->ClipAt(_clock.UnscaledTime() - _startTime);
}

void Playback::SetVolume(float volume) {
    _voice->SetVolume(volume);
}

void Playback::Stop() {
    _voice->Stop();
}

} // namespace engine
