#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/SoundHandle.h"

namespace engine {

class DataNode;
class Fields;
class Random;

/// The sounds and the music of one game, as assets/audio/audio.json names them. It runs on unscaled time, and
/// behaves the same whether or not an `AudioDevice` listens. Volumes go from 0 to 1.
///
/// A sound group may hold its voices down, so that a burst of the same sound stays one sound: "voices" is how many may
/// sound at once (the oldest gives way to a new one), and a start sooner than "retrigger" seconds after the group's
/// last is dropped.
class Audio final {
public:
    Audio(const Clock& clock, Random& random) : _clock(clock), _random(random) {}

    void Load(Fields& fields);
    /// Stops everything and gives the playlists their first volumes again.
    void Reset();

    bool HasSoundGroup(std::string_view name) const { return _soundGroups.contains(name); }
    /// Plays a clip of the group, chosen at random: once, or until it is stopped if the group loops. The handle is
    /// empty when the group's retrigger time drops the start. Throws `AssetError` when there is no such group.
    SoundHandle PlaySound(std::string_view groupName);
    /// Valid until the next `Reset`. Throws `AssetError` when there is no such playlist.
    Playlist& GetPlaylist(std::string_view name);

    /// Of the sound groups; it leaves the music alone.
    float MasterVolume() const;
    void SetMasterVolume(float volume);
    float PlaylistMasterVolume() const;
    void SetPlaylistMasterVolume(float volume);

    /// For the device, or for a test that wants to listen.
    Mixer& Output() { return _mixer; }

private:
    struct ClipGroup {
        std::vector<const AudioClip*> Clips;
        float Volume = 1;
        bool IsLooping = false;
        /// 0 sets no limit.
        int Voices = 0;
        float RetriggerSeconds = 0;
        /// Those that the limit may still have to stop, oldest first.
        std::deque<std::weak_ptr<Playback>> Sounding;
        std::optional<float> LastStart;
    };
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<ClipGroup> LoadGroups(const DataNode& groups, AudioBus bus);
    const AudioClip& LoadClip(const DataNode& fileName);
    /// Makes room for one more voice of the group, unless it is too soon for one.
    bool TakeVoice(ClipGroup& group);

    const Clock& _clock;
    Random& _random;
    std::deque<AudioClip> _clips;
    ByName<ClipGroup> _soundGroups;
    ByName<ClipGroup> _musicGroups;
    Mixer _mixer;
    std::vector<std::shared_ptr<Playback>> _sounds;
    ByName<Playlist> _playlists;
};

} // namespace engine
