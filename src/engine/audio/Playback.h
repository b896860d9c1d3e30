#pragma once

#include <memory>

namespace engine {

class AudioClip;
class Clock;
class Mixer;
class Voice;

/// A voice as the game sees it; destroying it stops the voice. What is playing follows from the game's clock and not
/// from the device, so a run goes the same way with and without sound.
class Playback final {
public:
    Playback(std::shared_ptr<Voice> voice, Mixer& mixer, const Clock& clock);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback() { Stop(); }

    /// Null once it is over or stopped.
    const AudioClip* CurrentClip() const;
    void SetVolume(float volume);
    void Stop();

private:
    std::shared_ptr<Voice> _voice;
    const Clock& _clock;
    double _startTime;
};

} // namespace engine
