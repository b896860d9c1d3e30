#pragma once

#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/scene/Component.h"
#include "engine/signals/Subscriptions.h"
#include "screens/PulseLine.h"

#include <optional>

namespace engine {
class Clock;
}

namespace game {

class AdvertisementController;
class PlayerData;
class ReanimationUIContext;
struct GameControllerSettings;

/// Fills the revive offer and lets its heartbeat fade with the countdown. `GameController` decides when it is over.
class ReanimationUIContextController final : public engine::Component, public engine::Disposable {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnGameOverPrepare();
    /// Takes half the full time off the countdown, if more than that is left.
    void OnReanimateSkip();
    void OnRewardedVideoFinish(bool isSuccess);
    void SetPaused(bool isPause);
    /// One beat in each of the countdown's last `time` seconds, each lower than the one before.
    engine::Tween StartLifePulseSequence(int time);
    void Beat(float decrease);

    engine::LineRenderer* _pulseLineRenderer = nullptr;
    engine::Color _normalColor;
    engine::Color _criticalColor;

    engine::Injected<ReanimationUIContext> _context;
    engine::Injected<engine::SignalBus> _signalBus;
    engine::Injected<GameControllerSettings> _gameSettings;
    engine::Injected<PlayerData> _playerData;
    engine::Injected<AdvertisementController> _advertisementController;
    engine::Injected<engine::Tweens> _tweens;
    engine::Injected<engine::Clock> _clock;
    engine::Subscriptions _subscriptions;

    std::optional<PulseLine> _pulseLine;
    engine::Tween _lifeDisplayPulseSequence;
    /// The height of the next beat, from 0 to 1.
    float _currentPointsDecreaseFactor = 1;
    /// In real time.
    float _finishReanimationTimestamp = 0;
};

} // namespace game
