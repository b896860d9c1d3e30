#pragma once

#include <atomic>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/OggStream.h"

namespace engine {

class AudioClip;

/// Which master volume a voice obeys.
enum class AudioBus { Sounds, Music };

/// Clips that sound one after the other without a gap. The game's thread steers it; the mixer's thread decodes it.
class Voice final {
public:
    Voice(std::vector<const AudioClip*> clips, bool isLooping, AudioBus bus, float volume)
        : _clips(std::move(clips)), _isLooping(isLooping), _bus(bus), _volume(volume) {}

    AudioBus Bus() const { return _bus; }
    void SetVolume(float volume) { _volume = volume; }
    void Stop() { _isStopped = true; }

    /// The clip that is due `seconds` after the start; null when the voice is over by then, or stopped.
    const AudioClip* ClipAt(double seconds) const;

    /// Adds the next samples to `output`. The gain glides to its new value over the block, so that neither a change
    /// of volume nor a stop clicks. Returns false once the voice has nothing more to give.
    bool MixInto(std::span<float> output, float masterVolume);

private:
    std::size_t Decode(std::span<float> samples);

    const std::vector<const AudioClip*> _clips;
    const bool _isLooping;
    const AudioBus _bus;
    std::atomic<float> _volume;
    std::atomic<bool> _isStopped = false;

    // The mixer's thread only.
    std::size_t _clipsBegun = 0;
    std::optional<OggStream> _stream;
    std::vector<float> _decoded;
    std::optional<float> _gain;
};

} // namespace engine
