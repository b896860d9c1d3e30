#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

class Voice;
enum class AudioBus;

/// Sums the voices of one game. `Mix` may run on another thread than the rest, which never waits for decoding.
class Mixer final {
public:
    /// A voice that its owner lets go before the next `Mix` never sounds, so nothing piles up without a device.
    void Play(std::weak_ptr<Voice> voice);

    float Volume(AudioBus bus) const;
    void SetVolume(AudioBus bus, float volume);

    /// Overwrites `output` with the next whole frames, in `AudioFormat`. Called by the device, or by a test.
    void Mix(std::span<float> output);

private:
    void TakeNewVoices();

    std::atomic<float> _soundsVolume = 1;
    std::atomic<float> _musicVolume = 1;
    std::mutex _newVoicesMutex;
    std::vector<std::weak_ptr<Voice>> _newVoices;
    std::vector<std::shared_ptr<Voice>> _sounding;
};

} // namespace engine
