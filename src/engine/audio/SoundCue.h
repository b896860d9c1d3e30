#pragma once

#include <string>

namespace engine {

class Audio;
class DataNode;

/// The sound group that a component plays at a moment of its own, named in its data. A cue that was never read plays
/// nothing; one that names no group stops the start.
class SoundCue final {
public:
    void Play(Audio& audio) const;

    friend void ReadValue(const DataNode& node, SoundCue& cue);

private:
    std::string _group;
};

} // namespace engine
