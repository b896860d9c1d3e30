#include <numeric>

#include "core/signals/RunSignals.h"
#include "core/signals/SettingsSignals.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "services/ServicesGame.h"
#include "services/sound/HurtSound.h"
#include "services/sound/SoundManager.h"
#include "support/TestEngine.h"

namespace game {
namespace {

using Recording = std::vector<float>;

constexpr float DefaultVolume = 0.75f;
constexpr int SamplesPerFrame = engine::AudioFormat::SampleRate / 60 * engine::AudioFormat::Channels;

/// Runs a game frame by frame and takes down what its mixer puts out.
Recording Listen(engine::Engine& engine, float seconds) {
    Recording samples(playtest::FramesIn(seconds) * SamplesPerFrame);
    for (std::size_t start = 0; start < samples.size(); start += SamplesPerFrame) {
        engine.RunFrame(1.0f / 60);
        engine.Audio().Output().Mix(std::span(samples).subspan(start, SamplesPerFrame));
    }
    return samples;
}

double Dot(const Recording& first, const Recording& second) {
    return std::inner_product(first.begin(), first.end(), second.begin(), 0.0);
}

/// How loud each tune is in a recording, where 1 is its full volume under the default settings.
struct Shares {
    double Menu;
    double Drive;
};

/// The game with its sounds off, beside two mixers that play one tune each, in step with it.
class MusicTest : public testing::Test {
protected:
    MusicTest() {
        Game.Wait(1);
        Game.Engine().Audio().GetPlaylist("MainMenuPlaylist").Stop();
        Game.Get<SoundManager>().PlayMainMenuPlaylist(SoundManager::NoFade);
        MenuAlone.Engine.Audio().GetPlaylist("MainMenuPlaylist").Start();
        Hear(1);
    }

    void StartRun() {
        Game.Publish(SignalCorePreGameStart{GameType::Endless});
        Game.Publish(SignalCoreGameStart{GameType::Endless});
        DriveAlone.Engine.Audio().GetPlaylist("GamePlayPlaylist").Start();
    }

    /// Fits the two tunes to the next stretch of the game's output, by least squares.
    Shares Hear(float seconds) {
        const Recording heard = Listen(Game.Engine(), seconds);
        const Recording menu = Listen(MenuAlone.Engine, seconds);
        const Recording drive = Listen(DriveAlone.Engine, seconds);
        const double mm = Dot(menu, menu), dd = Dot(drive, drive) + 1e-9, md = Dot(menu, drive);
        const double hm = Dot(heard, menu), hd = Dot(heard, drive);
        const double scale = (mm * dd - md * md) * DefaultVolume;
        return {(hm * dd - hd * md) / scale, (hd * mm - hm * md) / scale};
    }

    void ExpectShares(float afterSeconds, Shares expected) {
        Hear(afterSeconds);
        const Shares heard = Hear(0.1f);
        EXPECT_NEAR(heard.Menu, expected.Menu, 0.05);
        EXPECT_NEAR(heard.Drive, expected.Drive, 0.05);
    }

    ServicesGame Game{{.Preferences = {{"SFXVolume", "0"}, {"TabletsCount", "1000"}}}};
    TestEngine MenuAlone;
    TestEngine DriveAlone;
};

TEST_F(MusicTest, ARunCrossFadesADeathDimsAndAReviveRestores) {
    ExpectShares(0, {.Menu = 1, .Drive = 0});
    StartRun();
    ExpectShares(0.2f, {.Menu = 0.56, .Drive = 0.75});
    ExpectShares(0.8f, {.Menu = 0, .Drive = 1});

    Game.Publish(SignalCoreGameOverPrepare{});
    ExpectShares(1, {.Menu = 0, .Drive = 0.2});
    Game.Publish(SignalCoreReanimate{});
    ExpectShares(1, {.Menu = 0, .Drive = 1});
}

TEST_F(MusicTest, TheMusicSettingScalesTheOutputAndIsStored) {
    Game.Publish(SignalCoreMusicChangeValue{0.3f});
    ExpectShares(0.5f, {.Menu = 0.3 / DefaultVolume, .Drive = 0});
    EXPECT_FLOAT_EQ(Game.Get<PrefsManager>().GetMusicVolume(), 0.3f);
}

TEST_F(MusicTest, TheMenuIsNotLeftSilentByARunShorterThanTheCrossFade) {
    StartRun();
    Hear(0.3f);
    Game.Publish(SignalCoreGameOver{});
    Hear(2);
    EXPECT_TRUE(Game.Engine().Audio().GetPlaylist("MainMenuPlaylist").CurrentClip());
    EXPECT_FALSE(Game.Engine().Audio().GetPlaylist("GamePlayPlaylist").CurrentClip());
}

TEST(SoundTest, TheLoopsFollowTheSoundSettingAndStopHoweverOftenTheyWereStarted) {
    ServicesGame game({.Preferences = {{"MusicVolume", "0"}}});
    const auto loudness = [&game] {
        Listen(game.Engine(), 0.6f);
        const Recording heard = Listen(game.Engine(), 1.6f);
        return std::sqrt(Dot(heard, heard));
    };
    auto& sounds = game.Get<SoundManager>();
    sounds.SetActiveFlasherSound(true);
    sounds.SetActiveFlasherSound(true);
    const double atDefault = loudness();
    game.Publish(SignalCoreSFXChangeValue{DefaultVolume / 3});
    EXPECT_NEAR(loudness() / atDefault, 1.0 / 3, 0.01);
    sounds.SetActiveFlasherSound(false);
    EXPECT_EQ(loudness(), 0);

    game.Publish(SignalCorePreGameStart{GameType::Endless});
    game.Publish(SignalCoreGameStart{GameType::Endless});
    EXPECT_GT(loudness(), 0);
    game.Publish(SignalCoreGameOver{});
    EXPECT_EQ(loudness(), 0);
}

TEST(HurtSoundTest, OnlyAHardHitOfAnObstacleCriesOut) {
    for (const auto& [layer, speed, cries] :
         {std::tuple("Obstacle", 11.f, true), {"Obstacle", 9.f, false}, {"Road", 11.f, false}}) {
        TestEngine test;
        test.Engine.Components().Add<HurtSound>();
        test.Make(fmt::format(R"({{"layer": "{}", "position": [2, 0], "BoxCollider": {{"Size": 1}}}})", layer));
        engine::SceneObject& patient = test.Make(R"({"layer": "Patient", "children": {"Head":
            {"RigidBody": {"GravityScale": 0}, "CircleCollider": {"Radius": 0.3}, "HurtSound": {}}}})");
        patient.GetComponentInChildren<engine::RigidBody>()->SetVelocity({speed, 0});
        test.RunSeconds(0.25f);
        EXPECT_EQ(patient.RequireComponent<engine::AudioSource>().IsPlaying(), cries) << layer << " at " << speed;
    }
}

} // namespace
} // namespace game
