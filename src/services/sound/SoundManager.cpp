/*
 * Translates the signals of the run and the settings into music fades, a looping engine sound and
 * master volumes. The constructor subscribes and applies the stored volumes. A run then goes from
 * OnGameStart to OnGameOver, with OnGameOverPrepare and OnReanimate dimming and reviving the sound
 * in between. Each playlist's own volume is left to its MusicFader, while the master volumes fade
 * under other tween ids, so a settings change does not cut off a music fade.
 */
#include "services/sound/SoundManager.h"

#include "core/signals/RunSignals.h"
#include "core/signals/SettingsSignals.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "progress/prefs/PrefsManager.h"

namespace game {

namespace {

constexpr std::string_view CarEngine = "CarEngine";
constexpr std::string_view CarFlasherSound = "CarFlasherSound";

// Each id stands for one fade that a newer one replaces. The four must stay different, or one fade
// would kill another.
constexpr const char* MainMenuPlayListControlTweenId = "main.menu.play.list.controll.tween.id";
constexpr const char* GamePlayListControlTweenId = "game.play.list.control.tween.id";
constexpr const char* ChangeMasterPlayListsVolumeTweenId = "change.master.play.lists.volume.tween.id";
constexpr const char* ChangeMasterVolumeTweenId = "change.master..volume.tween.id";

constexpr float MusicFadeSeconds = 1;
constexpr float RunStartFadeSeconds = 0.5f;
constexpr float MasterFadeSeconds = 0.5f;
/// What is left of the music while the patient is dying.
constexpr float DimmedShare = 0.2f;

// Killing the former fade first keeps several tweens from pulling at one volume when the player
// changes it repeatedly. Unscaled time lets the fade run on while the game's time is stopped.
void FadeMaster(engine::Tweens& tweens, const char* tweenId, const engine::TweenValue<float>& master, float volume) {
    tweens.Kill(tweenId);
    tweens.To<float>(master, volume, MasterFadeSeconds).SetUnscaled().SetId(tweenId);
}

} // namespace

// Both faders take their playlist's volume at this moment as the full one, so the playlists must
// have their normal volume by now.
SoundManager::SoundManager(PrefsManager& prefsManager, engine::SignalBus& signalBus, engine::Audio& audio,
                           engine::Tweens& tweens, engine::Log& log)
    : _prefsManager(prefsManager),
      _audio(audio),
      _tweens(tweens),
      _log(log),
      _mainMenuMusic(audio.GetPlaylist("MainMenuPlaylist"), MainMenuPlayListControlTweenId, tweens),
      _gamePlayMusic(audio.GetPlaylist("GamePlayPlaylist"), GamePlayListControlTweenId, tweens) {
    _subscriptions.Add<SignalCoreGameStart>(signalBus, [this] { OnGameStart(); });
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] { OnGameOver(); });
    // Of the core states only PreparingGameOver matters here; the start and the end of a run have
    // signals of their own.
    _subscriptions.Add<SignalCoreStateChange>(signalBus, [this](const auto& signal) {
        if (signal.CoreStateType == CoreStateType::PreparingGameOver)
            OnGameOverPrepare();
    });
    _subscriptions.Add<SignalCoreSFXChangeValue>(signalBus,
                                                 [this](const auto& signal) { OnChangeSFXValue(signal.Value); });
    _subscriptions.Add<SignalCoreMusicChangeValue>(signalBus,
                                                   [this](const auto& signal) { OnChangeMusicValue(signal.Value); });
    _subscriptions.Add<SignalCoreReanimate>(signalBus, [this] { OnReanimate(); });
    // The stored volumes are set at once, without a fade, so that the first sounds already have
    // them.
    audio.SetMasterVolume(prefsManager.GetSFXVolume());
    audio.SetPlaylistMasterVolume(prefsManager.GetMusicVolume());
}

void SoundManager::SetActiveFlasherSound(bool isActive) {
    SetActiveLoop(_flasherSoundResult, CarFlasherSound, isActive);
}

void SoundManager::PlayMainMenuPlaylist(float initTime) {
    _log.Info("PlayMainMenuPlaylist");
    // FadeIn comes before Play, so the music starts from silence. The exact float comparison works
    // because callers pass the NoFade constant itself.
    if (initTime != NoFade)
        _mainMenuMusic.FadeIn(initTime);
    _mainMenuMusic.Play();
}

// The two fades overlap: the run's music reaches full volume after half a second, while the menu's
// takes a whole second to vanish. Separate tween ids allow this.
void SoundManager::OnGameStart() {
    _mainMenuMusic.FadeOut(MusicFadeSeconds);
    _gamePlayMusic.FadeIn(RunStartFadeSeconds);
    _gamePlayMusic.Play();
    SetActiveEngineSound(true);
}

// The music drops to a fifth of its full volume but keeps playing, so that OnReanimate can raise
// it again without a restart.
void SoundManager::OnGameOverPrepare() {
    _gamePlayMusic.FadeTo(DimmedShare, MusicFadeSeconds);
    SetActiveEngineSound(false);
}

void SoundManager::OnReanimate() {
    _gamePlayMusic.FadeTo(1, MusicFadeSeconds);
    SetActiveEngineSound(true);
}

void SoundManager::OnGameOver() {
    _gamePlayMusic.FadeOut(MusicFadeSeconds);
    // After a very short run the menu's music is still fading out, and would stop when that fade ends.
    _mainMenuMusic.KillFade();
    // If a fade-out was still running, killing it has stopped the playlist and restored its full
    // volume, so this starts the music again without a fade.
    _mainMenuMusic.Play();
    SetActiveEngineSound(false);
}

// The preference receives the target at once, not the volume on its way there, so the player's
// choice is kept even if the fade is cut short.
void SoundManager::OnChangeSFXValue(float volume) {
    FadeMaster(_tweens, ChangeMasterVolumeTweenId,
               engine::ValueOf(_audio, &engine::Audio::MasterVolume, &engine::Audio::SetMasterVolume), volume);
    _prefsManager.SetSFXVolume(volume);
}

// Works like OnChangeSFXValue, but under its own tween id, so both volumes can fade at the same
// time.
void SoundManager::OnChangeMusicValue(float volume) {
    FadeMaster(_tweens, ChangeMasterPlayListsVolumeTweenId,
               engine::ValueOf(_audio, &engine::Audio::PlaylistMasterVolume, &engine::Audio::SetPlaylistMasterVolume),
               volume);
    _prefsManager.SetMusicVolume(volume);
}

void SoundManager::SetActiveEngineSound(bool isActive) {
    SetActiveLoop(_carEngineSoundResult, CarEngine, isActive);
}

// Always stops first: a loop whose handle is overwritten could never be stopped again.
void SoundManager::SetActiveLoop(engine::SoundHandle& loop, std::string_view soundGroup, bool isActive) {
    // The handles start out empty, so this also runs on a handle that has no sound yet. Activating
    // a loop twice restarts it instead of layering a second one.
    loop.Stop();
    loop = isActive ? _audio.PlaySound(soundGroup) : engine::SoundHandle();
}

} // namespace game
