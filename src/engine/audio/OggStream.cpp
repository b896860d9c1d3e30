/*
 * Wraps libvorbisfile so that a clip is read the same way from memory or from a file. Both
 * constructors end in `CheckPlayable`, and until that accepts the data, `Seconds` and `Read` give
 * nothing. For memory, the three static callbacks act as a file over `_bytes`, with `_position` as
 * its read position.
 */
#include "engine/audio/OggStream.h"

#include <cstdio>

#include "engine/audio/AudioFormat.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {

OggStream::OggStream(std::string_view bytes) : _bytes(bytes), _file(std::make_unique<OggVorbis_File>()) {
    CheckPlayable(ov_open_callbacks(this, _file.get(), nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}));
}

// The file is closed with the stream.
OggStream::OggStream(const std::filesystem::path& file) : _file(std::make_unique<OggVorbis_File>()) {
    CheckPlayable(ov_fopen(file.c_str(), _file.get()));
}

OggStream::~OggStream() {
    ov_clear(_file.get());
}

void OggStream::CheckPlayable(int openResult) {
    if (openResult != 0)
        return;
    const vorbis_info& info = *ov_info(_file.get(), 0);
    // With a single logical stream, the rate and channel count checked here hold to the end.
    _isPlayable =
        ov_streams(_file.get()) == 1 && info.rate == AudioFormat::SampleRate && info.channels <= AudioFormat::Channels;
}

double OggStream::Seconds() const {
    return _isPlayable ? ov_time_total(_file.get(), 0) : 0;
}

std::size_t OggStream::Read(std::span<float> samples) {
    std::size_t written = 0;
    while (_isPlayable && samples.size() - written >= AudioFormat::Channels) {
        float** channels = nullptr;
        // The decoder counts frames, not floats: room for 2048 floats asks for 1024 frames. It may
        // return fewer than asked, hence the loop.
        const int wanted = static_cast<int>((samples.size() - written) / AudioFormat::Channels);
        const long frames = ov_read_float(_file.get(), &channels, wanted, nullptr);
        if (frames <= 0)
            break;
        const float* left = channels[0];
        // For mono this is channel 0 again, so both sides get the same samples; for stereo it is
        // channel 1.
        const float* right = channels[ov_info(_file.get(), 0)->channels - 1];
        for (long frame = 0; frame < frames; ++frame) {
            samples[written++] = left[frame];
            samples[written++] = right[frame];
        }
    }
    return written;
}

// Follows `fread`: the result counts whole items, and `copy` shortens the last read to what is
// left.
std::size_t OggStream::ReadBytes(void* target, std::size_t size, std::size_t count, void* stream) {
    auto& self = *static_cast<OggStream*>(stream);
    const std::size_t copied = self._bytes.copy(static_cast<char*>(target), size * count, self._position);
    self._position += copied;
    return copied / size;
}

int OggStream::SeekBytes(void* stream, std::int64_t offset, int origin) {
    auto& self = *static_cast<OggStream*>(stream);
    const std::size_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? self._position : self._bytes.size();
    // Signed, so that offsets can go backwards: in 1000 bytes, -100 from the end gives 900. The
    // position just past the last byte is allowed, as a seek to the end needs it.
    const std::int64_t position = static_cast<std::int64_t>(base) + offset;
    if (position < 0 || position > std::ssize(self._bytes))
        return -1;
    self._position = static_cast<std::size_t>(position);
    return 0;
}

long OggStream::TellBytes(void* stream) {
    return static_cast<long>(static_cast<OggStream*>(stream)->_position);
}

} // namespace engine
