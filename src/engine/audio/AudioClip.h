#pragma once

#include <optional>
#include <string>

#include "engine/audio/OggStream.h"

namespace engine {

/// One Ogg Vorbis file, decoded while it sounds. A short one stays compressed in memory; a long one, as a tune is, is
/// read from its file as it plays, which spares most of a megabyte a minute.
class AudioClip final {
public:
    /// `path` is the file on the disk. A file that cannot be read is a clip of no length.
    AudioClip(std::string name, std::string path);

    const std::string& Name() const { return _name; }
    /// 0 when the mixer cannot play the file.
    double Seconds() const { return _seconds; }
    /// Decodes the clip from its start into `stream`.
    void Open(std::optional<OggStream>& stream) const;

private:
    bool IsReadFromFile() const { return _bytes.empty(); }

    std::string _name;
    std::string _path;
    std::string _bytes; ///< Empty when the clip is read from its file.
    double _seconds = 0;
};

} // namespace engine
