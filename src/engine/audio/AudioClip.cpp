/*
 * Keeps a small file's compressed bytes in memory and leaves a larger one on the disk, then opens
 * a new decoder on whichever it is for each `Open`. The constructor opens one stream only to learn
 * the length.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/data/Assets.h"

namespace engine {
namespace {

/// Bytes; sounds are far smaller, tunes far larger.
constexpr std::uintmax_t LargestKeptInMemory = 64 * 1024;

// Empty for a file that is too large or unreadable, which makes `IsReadFromFile` choose the path
// instead.
std::string ReadSmallFile(const std::string& path) {
    std::error_code unreadable;
    const auto size = std::filesystem::file_size(path, unreadable);
    if (unreadable || size > LargestKeptInMemory)
        return {};
    return ReadFile(path).value_or("");
}

} // namespace

AudioClip::AudioClip(std::string name, std::string path)
    : _name(std::move(name)), _path(std::move(path)), _bytes(ReadSmallFile(_path)) {
    std::optional<OggStream> stream;
    Open(stream);
    _seconds = stream->Seconds();
}

void AudioClip::Open(std::optional<OggStream>& stream) const {
    if (IsReadFromFile())
        stream.emplace(std::filesystem::path(_path));
    else
        stream.emplace(std::string_view(_bytes));
}

} // namespace engine
