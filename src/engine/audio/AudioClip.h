#pragma once

#include <string>

namespace engine {

/// One Ogg Vorbis file. It stays compressed in memory, under 1 MB a minute, and is decoded while it sounds.
class AudioClip final {
public:
    AudioClip(std::string name, std::string bytes);

    const std::string& Name() const { return _name; }
    const std::string& Bytes() const { return _bytes; }
    /// 0 when the mixer cannot play the file.
    double Seconds() const { return _seconds; }

private:
    std::string _name;
    std::string _bytes;
    double _seconds;
};

} // namespace engine
