#pragma once

namespace engine {

class Log;
class Mixer;

/// Feeds a mixer to the speakers for as long as it lives. When there is no device, or another game of this
/// process holds it, that is logged once and the game plays on in silence.
class AudioDevice final {
public:
    AudioDevice(Mixer& mixer, Log& log);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

private:
    bool _isOpen = false;
};

} // namespace engine
