#pragma once

#include "engine/base/Math.h"
#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/scene/Layers.h"
#include "engine/signals/Subscriptions.h"
#include "world/View.h"

namespace game {

class FlasherDestructible;
class FlasherLamp;
class ImpactReporter;
class SoundManager;
struct PlayerControllerSettings;
struct PlayerFlasherStateData;
struct PlayerVelocityData;

/// The flasher on a vehicle's roof. It shows the flasher's state, reports what it touches, and shatters when that is
/// something hard. Every vehicle has one, disposed of with it.
class VehicleFlasherView final : public View, public engine::Disposable {
public:
    void OnRendererCollisionEnter(ViewCollisionDetect&, const engine::Collision& collision, View& otherView) override;
    void OnRendererTriggerEnter(ViewTriggerDetect&, engine::Collider& otherCollider, View& otherView) override;

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    /// Subscribes a handler that runs only while this view is active.
    template <class Signal, class Handler>
    void WhileActive(Handler handler);
    /// Whole and off.
    void Reset();
    void ResetAndKillPieces();
    void SetFlasherActive(bool isActive);
    bool IsReportingContacts() const;
    void CheckCrashFlasher(int objectLayer, engine::Vec2 crashPoint);

    engine::Injected<engine::SignalBus> _signalBus;
    engine::Injected<ImpactReporter> _impactReporter;
    engine::Injected<PlayerFlasherStateData> _flasherState;
    engine::Injected<PlayerControllerSettings> _settings;
    engine::Injected<PlayerVelocityData> _velocity;
    engine::Injected<SoundManager> _soundManager;
    /// Objects on these layers break it.
    engine::LayerMask _flasherCrashCollideMask;
    FlasherDestructible* _flasherDestructible = nullptr;
    FlasherLamp* _lamp = nullptr;
    engine::Subscriptions _subscriptions;
};

} // namespace game
