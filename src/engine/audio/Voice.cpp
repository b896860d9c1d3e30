/*
 * Answers two separate questions about a run of clips: `ClipAt` tells the game which is due, from
 * clip lengths alone, and `MixInto` decodes the samples for the mixer. They share the clips and
 * the stop flag, but no position.
 */
#include "engine/audio/Voice.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

const AudioClip* Voice::ClipAt(double seconds) const {
    if (_isStopped)
        return nullptr;
    double total = 0;
    for (const AudioClip* clip : _clips)
        total += clip->Seconds();
    // With clips of 2 and 3 seconds, 6 seconds in is position 1 of a loop, so the first clip;
    // without a loop it is past the end and gives null.
    const double position = _isLooping ? std::fmod(seconds, total) : seconds;
    double end = 0;
    for (const AudioClip* clip : _clips) {
        end += clip->Seconds();
        if (position < end)
            return clip;
    }
    return nullptr;
}

bool Voice::MixInto(std::span<float> output, float masterVolume) {
    // Read once, so that a stop arriving during the block cannot end the voice before a block has
    // faded it to silence.
    const bool isStopped = _isStopped;
    const float target = isStopped ? 0.0f : _volume * masterVolume;
    // The first block has no earlier gain and starts at its target, without a fade in.
    const float start = _gain.value_or(target);
    const float step = (target - start) / static_cast<float>(output.size());
    _gain = target;

    _decoded.resize(output.size());
    const std::size_t count = Decode(_decoded);
    for (std::size_t index = 0; index < count; ++index)
        output[index] += _decoded[index] * (start + step * static_cast<float>(index));
    return !isStopped && count == output.size();
}

std::size_t Voice::Decode(std::span<float> samples) {
    std::size_t written = _stream ? _stream->Read(samples) : 0;
    while (written < samples.size() && (_isLooping || _clipsBegun < _clips.size())) {
        // Opening replaces the finished stream, and the rest of the block is filled from the new
        // one, which leaves no gap. The remainder wraps a loop: of two clips, the third begun is
        // the first again.
        _clips[_clipsBegun++ % _clips.size()]->Open(_stream);
        const std::size_t count = _stream->Read(samples.subspan(written));
        if (count == 0)
            break; // A damaged clip must not spin a loop for ever.
        written += count;
    }
    return written;
}

} // namespace engine
