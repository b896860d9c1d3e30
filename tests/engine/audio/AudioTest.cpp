/*
 * Sound is tested without a device: the tests pull samples from the mixer themselves and judge
 * them by peak, power or exact equality. Game time moves separately, by running engine frames, so
 * a test can let a sound end by the clock without mixing anything. Most tests share the engine's
 * own audio with its shipped groups and playlists. Those that need special groups build a separate
 * Audio on the same clock and read a small JSON description into it.
 */
#include "engine/audio/Audio.h"

#include <numeric>

#include <gtest/gtest.h>

#include "engine/audio/AudioFormat.h"
#include "engine/data/AssetError.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

using Samples = std::vector<float>;

Samples Listen(Audio& audio, double seconds) {
    // Rounding comes before the multiplication by the channels, so the buffer holds a whole number
    // of samples for each channel.
    Samples samples(std::lround(seconds * AudioFormat::SampleRate) * AudioFormat::Channels);
    audio.Output().Mix(samples);
    return samples;
}

/// The loudest sample of half a second, once a change of volume has settled.
float Peak(Audio& audio) {
    // These samples are thrown away, so that a fade still under way does not count towards the
    // peak.
    Listen(audio, 0.02);
    return std::ranges::max(Listen(audio, 0.5));
}

class AudioTest : public testing::Test {
protected:
    TestEngine _test;
    Audio& _audio = _test.Engine.Audio();
};

TEST_F(AudioTest, AOneShotEndsByTheClockAndItsHandleGoesStale) {
    SoundHandle hurt = _audio.PlaySound("Hurt");
    _test.RunSeconds(0.2f);
    EXPECT_TRUE(hurt.IsPlaying());
    // Nothing is mixed in this test, so only the 0.8 seconds of game time can have ended the
    // sound.
    _test.RunSeconds(0.6f);
    EXPECT_FALSE(hurt.IsPlaying());

    const SoundHandle engine = _audio.PlaySound("CarEngine");
    // The handle outlived its sound. Stopping it must not reach the engine sound, even if that one
    // has taken over the same voice.
    hurt.Stop();
    _test.RunSeconds(5);
    EXPECT_TRUE(engine.IsPlaying());
}

TEST_F(AudioTest, ALoopRepeatsToTheSampleUntilItIsStopped) {
    SoundHandle loop = _audio.PlaySound("CarEngine");
    const Samples firstRound = Listen(_audio, 2);
    EXPECT_GT(std::ranges::max(firstRound), 0.01f);
    // Exact equality needs two seconds to hold a whole number of rounds of the loop; a clip of
    // another length would break this check.
    EXPECT_TRUE(Listen(_audio, 2) == firstRound);

    loop.Stop();
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_EQ(Peak(_audio), 0);
}

TEST_F(AudioTest, PlaylistsSoundTogetherUnderTheirOwnMasterVolumeAndInTheirOwnGame) {
    Playlist& menu = _audio.GetPlaylist("MainMenuPlaylist");
    Playlist& drive = _audio.GetPlaylist("GamePlayPlaylist");
    menu.Start();
    drive.Start();
    // This master volume is for sounds only: with the other playlist at 0 as well, the menu tune
    // is still heard.
    _audio.SetMasterVolume(0);
    drive.SetVolume(0);
    EXPECT_GT(Peak(_audio), 0.05f);
    menu.SetVolume(0);
    EXPECT_EQ(Peak(_audio), 0);
    drive.SetVolume(1);
    EXPECT_GT(Peak(_audio), 0.05f);
    // A second engine is silent while this one plays, so playlists keep no state in common between
    // games.
    EXPECT_EQ(Peak(TestEngine().Engine.Audio()), 0);

    // Both masters are now 0, so neither the playlists nor the new sound may be heard.
    _audio.SetPlaylistMasterVolume(0);
    _audio.PlaySound("CarEngine");
    EXPECT_EQ(Peak(_audio), 0);
}

TEST_F(AudioTest, APlaylistGoesRoundItsTunesAndOpensWithTheNextEachTime) {
    Playlist& drive = _audio.GetPlaylist("GamePlayPlaylist");
    drive.Start();
    const AudioClip* first = drive.CurrentClip();
    ASSERT_NE(first, nullptr);
    // Starting a playlist that already plays leaves its tune alone.
    drive.Start();
    EXPECT_EQ(drive.CurrentClip(), first);
    _test.RunSeconds(static_cast<float>(first->Seconds()) + 1);
    const AudioClip* second = drive.CurrentClip();
    EXPECT_NE(second, first);

    drive.Stop();
    EXPECT_EQ(drive.CurrentClip(), nullptr);
    // A restart gives the second tune, not the first one again.
    drive.Start();
    EXPECT_EQ(drive.CurrentClip(), second);
}

TEST_F(AudioTest, AReloadedSceneStartsSilent) {
    const float volume = _audio.GetPlaylist("MainMenuPlaylist").Volume();
    _audio.GetPlaylist("MainMenuPlaylist").SetVolume(0.1f);
    _audio.GetPlaylist("MainMenuPlaylist").Start();
    _audio.PlaySound("CarEngine");
    EXPECT_GT(Peak(_audio), 0);

    _test.Engine.RequestScene(_test.Engine.SceneName());
    _test.RunFrames(1);
    EXPECT_EQ(Peak(_audio), 0);
    EXPECT_EQ(_audio.GetPlaylist("MainMenuPlaylist").Volume(), volume);
}

TEST_F(AudioTest, ABurstOfOneSoundKeepsToItsVoicesAndItsRetriggerTime) {
    Engine& engine = _test.Engine;
    Audio audio(engine.Clock(), engine.Random());
    const DataValue& json = engine.Assets().Parse(R"({"sounds": {
        "Free": {"clips": ["sounds/pickup.ogg"]},
        "Held": {"clips": ["sounds/pickup.ogg"], "voices": 2, "retrigger": 0.05}}})",
                                                  "test");
    ReadValue(DataNode(json, engine), audio);
    // Out of reach of the mixer's limit, which would flatten a pile of voices.
    audio.SetMasterVolume(0.2f);
    const auto power = [](const Samples& samples) {
        // The mean of the squared samples. The 0.0 makes the sum a double, so many small terms are
        // not lost.
        return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size();
    };

    // A pickup in every frame, as when the vehicle ploughs through a row of tablets.
    const auto burst = [&](std::string_view group) {
        std::vector<SoundHandle> sounds;
        Samples heard;
        std::ptrdiff_t mostVoices = 0;
        for (int frame = 0; frame < 30; ++frame) {
            sounds.push_back(audio.PlaySound(group));
            // Counted right after each start, when the number of voices is highest. A refused
            // sound leaves a handle that is not playing.
            mostVoices = std::max(mostVoices, std::ranges::count_if(sounds, &SoundHandle::IsPlaying));
            const Samples frameHeard = Listen(audio, 1.0 / 60);
            heard.insert(heard.end(), frameHeard.begin(), frameHeard.end());
            _test.RunFrames(1);
        }
        // Both the clock and the mixer run on until the last pickups have ended, so the next burst
        // begins from silence.
        _test.RunSeconds(0.5f);
        Listen(audio, 0.5);
        return std::pair{mostVoices, power(heard)};
    };
    const auto [freeVoices, freePower] = burst("Free");
    const auto [heldVoices, heldPower] = burst("Held");
    EXPECT_GT(freeVoices, 5);
    EXPECT_EQ(heldVoices, 2);
    // At 60 frames a second, 0.05 seconds is three frames, so at most about 10 of the 30 starts
    // can sound.
    EXPECT_LT(heldPower, freePower / 2);

    // Two in one moment, as when a pathogen bursts into tablets, are one.
    EXPECT_TRUE(audio.PlaySound("Held").IsPlaying());
    // One of the two voices is still free here, so it is the retrigger time that refuses.
    EXPECT_FALSE(audio.PlaySound("Held").IsPlaying());
}

TEST_F(AudioTest, BrokenDescriptionsAndUnknownNamesAreAssetErrors) {
    Engine& engine = _test.Engine;
    // No clip at all, a file that does not exist, and a file that is not audio.
    for (const char* group : {R"("clips": [])", R"("clips": ["missing.ogg"])", R"("clips": ["audio.json"])"}) {
        Audio audio(engine.Clock(), engine.Random());
        const DataValue& json = engine.Assets().Parse(fmt::format(R"({{"sounds": {{"A": {{{}}}}}}})", group), "test");
        EXPECT_THROW(ReadValue(DataNode(json, engine), audio), AssetError) << group;
    }
    EXPECT_THROW(_audio.PlaySound("Nothing"), AssetError);
}

} // namespace
} // namespace engine
