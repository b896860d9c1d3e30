/*
 * Turns the audio data into groups of clips and starts sounds and playlists from them. `Load`
 * fills one map of groups for each bus and ends with `Reset`, which builds the playlists, so there
 * are none before the first load. A sound first passes its group's limits, then becomes a `Voice`
 * inside a `Playback` that hands it to the mixer. `_sounds` owns those playbacks, while groups and
 * handles refer to them weakly; `_clips` owns the clips that groups and voices point to.
 */
#include "engine/audio/Audio.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/Voice.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/data/AssetError.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"

namespace engine {
namespace {

// The maps compare with `std::less<>`, so a `string_view` is looked up without building a string.
auto& Find(auto& entries, std::string_view kind, std::string_view name) {
    const auto found = entries.find(name);
    if (found == entries.end())
        throw AssetError(fmt::format("audio/audio.json: there is no {} \"{}\"", kind, name));
    return found->second;
}

} // namespace

void Audio::Load(Fields& fields) {
    if (const auto sounds = fields.Take("sounds"))
        _soundGroups = LoadGroups(*sounds, AudioBus::Sounds);
    if (const auto playlists = fields.Take("playlists"))
        _musicGroups = LoadGroups(*playlists, AudioBus::Music);
    Reset();
}

// Clearing `_sounds` destroys the playbacks, and with that stops their voices. The last starts are
// forgotten too, or a sound played just before the reset could still hold back one just after it.
// Playlists are built anew from their groups, which restores the loaded order of tunes as well as
// the volume.
void Audio::Reset() {
    _sounds.clear();
    for (auto& [name, group] : _soundGroups) {
        group.Sounding.clear();
        group.LastStart.reset();
    }
    _playlists.clear();
    for (const auto& [name, group] : _musicGroups)
        _playlists.try_emplace(name, group.Clips, group.Volume, _mixer, _clock);
}

SoundHandle Audio::PlaySound(std::string_view groupName) {
    ClipGroup& group = Find(_soundGroups, "sound group", groupName);
    if (!TakeVoice(group))
        return {};
    // A group of one clip draws no number, so that it cannot change what the game's random numbers make of a run.
    const int count = static_cast<int>(group.Clips.size());
    const AudioClip* clip = group.Clips[count == 1 ? 0 : _random.Range(0, count)];
    auto voice = std::make_shared<Voice>(std::vector{clip}, group.IsLooping, AudioBus::Sounds, group.Volume);
    // Sounds that are over are let go here, when the next one starts, so up to then they stay in
    // the list.
    std::erase_if(_sounds, [](const auto& sound) { return sound->CurrentClip() == nullptr; });
    const auto& playback = _sounds.emplace_back(std::make_shared<Playback>(std::move(voice), _mixer, _clock));
    if (group.Voices > 0)
        group.Sounding.push_back(playback);
    return SoundHandle(playback);
}

bool Audio::TakeVoice(ClipGroup& group) {
    const float now = _clock.UnscaledTime();
    if (group.LastStart && now - *group.LastStart < group.RetriggerSeconds)
        return false;
    // Only an accepted start moves the time. With a retrigger of 0.1, starts at 1.00, 1.06 and
    // 1.12 play the first and the third, since the third is measured from 1.00 and not from the
    // dropped one.
    group.LastStart = now;
    // Finished sounds go first, so that they neither count towards the limit nor cause a living
    // one to be stopped.
    std::erase_if(group.Sounding, [](const auto& sound) { return !SoundHandle(sound).IsPlaying(); });
    // Leaves one place free for the caller's new sound: with a limit of 3 and three sounding, the
    // oldest is stopped and two remain.
    while (group.Voices > 0 && std::ssize(group.Sounding) >= group.Voices) {
        SoundHandle(group.Sounding.front()).Stop();
        group.Sounding.pop_front();
    }
    return true;
}

Playlist& Audio::GetPlaylist(std::string_view name) {
    return Find(_playlists, "playlist", name);
}

float Audio::MasterVolume() const {
    return _mixer.Volume(AudioBus::Sounds);
}

void Audio::SetMasterVolume(float volume) {
    _mixer.SetVolume(AudioBus::Sounds, volume);
}

float Audio::PlaylistMasterVolume() const {
    return _mixer.Volume(AudioBus::Music);
}

void Audio::SetPlaylistMasterVolume(float volume) {
    _mixer.SetVolume(AudioBus::Music, volume);
}

Audio::ByName<Audio::ClipGroup> Audio::LoadGroups(const DataNode& groups, AudioBus bus) {
    ByName<ClipGroup> loaded;
    for (const DataNode& entry : groups.Entries()) {
        ClipGroup& group = loaded[entry.Key()];
        Fields fields(entry);
        if (const auto clips = fields.Take("clips")) {
            for (const DataNode& fileName : clips->Items())
                group.Clips.push_back(&LoadClip(fileName));
        }
        fields.Read("volume", group.Volume);
        // A playlist leaves these three keys unread, so `RejectUnknown` treats them as unknown
        // there.
        if (bus == AudioBus::Sounds) {
            fields.Read("loop", group.IsLooping);
            fields.Read("voices", group.Voices);
            fields.Read("retrigger", group.RetriggerSeconds);
        }
        fields.RejectUnknown();
        // Also catches a missing "clips" key. `PlaySound` and `Playlist::Start` both rely on there
        // being a first clip.
        if (group.Clips.empty())
            entry.Fail("at least one clip is needed");
    }
    return loaded;
}

const AudioClip& Audio::LoadClip(const DataNode& fileName) {
    const std::string path = "audio/" + fileName.Text();
    const std::string file = fileName.GetEngine().Assets().Directory() + '/' + path;
    if (!std::filesystem::is_regular_file(file))
        fileName.Fail(fmt::format("there is no file {}", path));
    // A deque keeps its elements in place as it grows, so the pointers that groups hold stay
    // valid.
    const AudioClip& clip = _clips.emplace_back(fileName.Text(), file);
    if (clip.Seconds() <= 0)
        fileName.Fail(fmt::format("{} is not mono or stereo Ogg Vorbis at {} Hz", path, AudioFormat::SampleRate));
    return clip;
}

} // namespace engine
