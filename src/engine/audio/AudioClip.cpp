#include "engine/audio/AudioClip.h"

#include "engine/audio/OggStream.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::string bytes)
    : _name(std::move(name)), _bytes(std::move(bytes)), _seconds(OggStream(_bytes).Seconds()) {}

} // namespace engine
