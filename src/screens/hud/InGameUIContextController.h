/*
 * Holds what links a run to its display, in three layers that are filled in order. `Load` sets the
 * tuning values and scene references, `Construct` injects the services, and the helpers are then
 * built from both, which is why they are optionals. Signals arrive through `On`, whose
 * subscriptions last until `Dispose`.
 */
#pragma once

#include "core/state/GameType.h"
#include "engine/base/Event.h"
#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/scene/Component.h"
#include "engine/signals/Subscriptions.h"
#include "screens/hud/DeathHand.h"
#include "screens/hud/Heartbeat.h"
#include "screens/hud/TrickAnnouncer.h"

#include <optional>

namespace engine {
class Image;
}

namespace game {

struct CoreStateData;
struct GameControllerSettings;

/// Keeps the display of a run in step with the run.
class InGameUIContextController final : public engine::Component,
                                        public engine::Initializable,
                                        public engine::Tickable,
                                        public engine::Disposable {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void Initialize() override;
    /// The fill follows the health.
    void Tick() override;
    void Dispose() override;

private:
    // The signal is named by the caller and the handler's type is deduced, as in
    // `On<SignalCoreReanimate>(...)`. Call it only after `_signalBus` has been injected.
    template <class Signal, class Handler>
    void On(Handler handler) {
        _subscriptions.Add<Signal>(*_signalBus, std::move(handler));
    }

    void SubscribeToRun();
    void SubscribeToHealth();
    void SubscribeToCounters();

    void OnGameStart(GameType gameType);
    void OnReanimate();
    void OnMedicineCollideDisplay();
    void OnUpdateFlashers(int count);
    // Changes the context and the colour of the hand's drops together, so that the two agree.
    void SetCritical(bool isCritical);
    /// Takes away the hand, the tricks and the critical look.
    void CalmDown();

    // The float divisor matters: 153 / 255.0f is 0.6, while a division of integers would give 0.
    engine::Color _lifeDisplayNormalColor{1, 153 / 255.0f, 164 / 255.0f};
    engine::Color _lifeDisplayReplenishColor{1, 193 / 255.0f, 200 / 255.0f};
    engine::Color _lifeDisplayCiritalColor{1, 45 / 255.0f, 68 / 255.0f};
    /// Seconds that a trick's panel stays after its last points.
    float _showSpinPanelDuration = 3;
    float _showAirPanelDuration = 3;
    // Not owned. Null until `Load`, and dereferenced from `Construct` onwards.
    engine::ParticleSystem* _lifeDrainParticles = nullptr;
    engine::Animator* _deathArmAnimator = nullptr;
    engine::LineRenderer* _pulseLineRenderer = nullptr;
    engine::ParticleSystem* _noFlashersBlinkParticles = nullptr;
    engine::Image* _imageFlasherButton = nullptr;

    engine::Injected<InGameUIContext> _context;
    engine::Injected<PlayerData> _playerData;
    engine::Injected<engine::SignalBus> _signalBus;
    engine::Injected<CoreStateData> _coreStateData;
    engine::Injected<GameControllerSettings> _gameSettings;
    engine::Injected<StringExtensions> _texts;
    engine::Injected<engine::Tweens> _tweens;
    // Members are destroyed in reverse order, so the helpers below go before this one. `Dispose`
    // clears it earlier, while the handlers' targets still exist.
    engine::Subscriptions _subscriptions;

    // Made by `Construct`.
    std::optional<Heartbeat> _heartbeat;
    std::optional<DeathHand> _deathHand;
    std::optional<TrickAnnouncer> _spins;
    std::optional<TrickAnnouncer> _air;
    engine::Tween _imageFlasherButtonColorSequence;
};

} // namespace game
