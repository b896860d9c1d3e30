#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace engine {

/// Decodes Ogg Vorbis from memory or from a file, piece by piece. Data that the mixer cannot play, or a file that
/// cannot be read, makes an empty stream.
class OggStream final {
public:
    /// `bytes` must outlive the stream.
    explicit OggStream(std::string_view bytes);
    explicit OggStream(const std::filesystem::path& file);
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;
    ~OggStream();

    double Seconds() const;

    /// Fills `samples` in the mixer's format and returns how many it wrote: fewer only at the end of the stream.
    std::size_t Read(std::span<float> samples);

private:
    void CheckPlayable(int openResult);
    static std::size_t ReadBytes(void* target, std::size_t size, std::size_t count, void* stream);
    static int SeekBytes(void* stream, std::int64_t offset, int origin);
    static long TellBytes(void* stream);

    std::string_view _bytes;
    std::size_t _position = 0;
    std::unique_ptr<OggVorbis_File> _file;
    bool _isPlayable = false;
};

} // namespace engine
