#pragma once

#include "engine/audio/SoundHandle.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "services/sound/MusicFader.h"

namespace engine {
class Audio;
} // namespace engine

namespace game {

class PrefsManager;

/// Makes the music and the engine follow the run, and keeps the player's two volumes. A pause silences nothing.
class SoundManager final : public engine::Disposable {
public:
    /// An `initTime` that leaves the volume as it is.
    static constexpr float NoFade = -1;

    SoundManager(PrefsManager& prefsManager, engine::SignalBus& signalBus, engine::Audio& audio, engine::Tweens& tweens,
                 engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

    void SetActiveFlasherSound(bool isActive);
    /// Starts the menu's music, fading it in over `initTime` seconds.
    void PlayMainMenuPlaylist(float initTime);

private:
    void OnGameStart();
    void OnGameOverPrepare();
    void OnReanimate();
    void OnGameOver();
    void OnChangeSFXValue(float volume);
    void OnChangeMusicValue(float volume);
    void SetActiveEngineSound(bool isActive);
    void SetActiveLoop(engine::SoundHandle& loop, std::string_view soundGroup, bool isActive);

    PrefsManager& _prefsManager;
    engine::Audio& _audio;
    engine::Tweens& _tweens;
    engine::Log& _log;
    MusicFader _mainMenuMusic;
    MusicFader _gamePlayMusic;
    engine::SoundHandle _flasherSoundResult;
    engine::SoundHandle _carEngineSoundResult;
    engine::Subscriptions _subscriptions;
};

} // namespace game
