/*
 * Plays a sound group by a name that is checked as the data is read, so the sound groups must be
 * loaded before any cue.
 */
#include "engine/audio/SoundCue.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/data/DataNode.h"

namespace engine {

void SoundCue::Play(Audio& audio) const {
    if (!_group.empty())
        audio.PlaySound(_group);
}

void ReadValue(const DataNode& node, SoundCue& cue) {
    cue._group = node.Text();
    if (!node.GetEngine().Audio().HasSoundGroup(cue._group))
        node.Fail(fmt::format("there is no sound group \"{}\"", cue._group));
}

} // namespace engine
