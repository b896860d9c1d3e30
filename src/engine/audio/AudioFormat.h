#pragma once

namespace engine {

/// Everything is mixed as interleaved stereo floats within [-1, 1]. A frame is one sample of each channel.
struct AudioFormat {
    /// Frames per second, of the output and of every clip.
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
};

} // namespace engine
