/*
 * Links the flasher's physical contacts with its looks and sound. A contact goes to the impact
 * reporter, and its outcome together with the other object's layer decides whether the flasher
 * breaks. Breaking splits the sprite and publishes the crash signal, which this view also hears
 * and answers by darkening the lamp. The remaining signals switch the lamp, fit a new flasher or
 * return it to its whole, dark state.
 */
#include "vehicle/flasher/VehicleFlasherView.h"

#include "core/signals/FlasherSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/SceneObject.h"
#include "services/sound/SoundManager.h"
#include "vehicle/ImpactReporter.h"
#include "vehicle/PlayerControllerSettings.h"
#include "vehicle/flasher/FlasherDestructible.h"
#include "vehicle/flasher/FlasherLamp.h"
#include "vehicle/flasher/PlayerFlasherStateData.h"
#include "vehicle/records/PlayerVelocityData.h"

namespace game {

void VehicleFlasherView::OnRendererCollisionEnter(ViewCollisionDetect&, const engine::Collision& collision,
                                                  View& otherView) {
    if (!IsReportingContacts())
        return;
    GetEngine().Log().Info("CarFlasherView->OnRendererCollisionEnter. objName: {}", otherView.Object().Name());
    // Read first: a hit may move the obstacle to another layer.
    const int layer = collision.Other.Object().Layer();
    // A known obstacle breaks the flasher at the contact point, an unknown object at the flasher's
    // own position. Other outcomes leave it whole, whatever the layer.
    const ImpactOutcome outcome = _impactReporter->ReportCollision(collision, otherView, PlayerPartType::Flasher);
    if (outcome == ImpactOutcome::ObstacleHit)
        CheckCrashFlasher(layer, collision.Point);
    else if (outcome == ImpactOutcome::Unknown)
        CheckCrashFlasher(layer, Transform().Position());
}

// A trigger supplies no contact point here, so the blast is placed at the flasher's own position.
// Any outcome but `Harmless` goes on to the layer check.
void VehicleFlasherView::OnRendererTriggerEnter(ViewTriggerDetect&, engine::Collider& otherCollider, View& otherView) {
    if (!IsReportingContacts())
        return;
    GetEngine().Log().Info("CarFlasherView->OnRendererTriggerEnter. objName: {}", otherView.Object().Name());
    // Taken before the report for the same reason as in the collision handler.
    const int layer = otherCollider.Object().Layer();
    if (_impactReporter->ReportTrigger(otherCollider, otherView, PlayerPartType::Flasher) != ImpactOutcome::Harmless)
        CheckCrashFlasher(layer, Transform().Position());
}

void VehicleFlasherView::Load(engine::Fields& fields) {
    fields.Require("FlasherCrashCollideMask", _flasherCrashCollideMask);
    fields.Require("FlasherDestructible", _flasherDestructible);
    _lamp = &Object().RequireComponent<FlasherLamp>();
}

template <class Signal, class Handler>
void VehicleFlasherView::WhileActive(Handler handler) {
    // Activity is tested when the signal arrives, not when subscribing, so one subscription serves
    // a vehicle that is shown and hidden repeatedly.
    _subscriptions.Add<Signal>(*_signalBus, [this, handler] {
        if (IsActive())
            handler();
    });
}

void VehicleFlasherView::Construct(engine::Container& container) {
    View::Construct(container);
    GetEngine().Log().Info("PlayerFlasherView->Construct.");
    // Comes before the subscriptions, which need the bus, and whose handlers use the other
    // injected objects.
    container.Inject(_signalBus, _impactReporter, _flasherState, _settings, _velocity, _soundManager);

    _subscriptions.Add<SignalCoreGameStart>(*_signalBus, [this] { ResetAndKillPieces(); });
    // Whether active or not: the vehicle may have hidden itself on the same signal already.
    _subscriptions.Add<SignalCoreGameOver>(*_signalBus, [this] { ResetAndKillPieces(); });
    _subscriptions.Add<SignalCoreReanimate>(*_signalBus, [this] { ResetAndKillPieces(); });
    WhileActive<SignalGamePlayerFlasherActivate>([this] { SetFlasherActive(true); });
    WhileActive<SignalGamePlayerFlasherTimeFinish>([this] { SetFlasherActive(false); });
    // The pieces are already flying, since `CheckCrashFlasher` splits before it publishes.
    // `SwitchOff` lets some particles die away, so the clearing must follow it to remove them at
    // once.
    WhileActive<SignalGamePlayerFlasherCrash>([this] {
        SetFlasherActive(false);
        _lamp->ClearParticles();
    });
    // Uses `Reset` alone, so pieces of the broken flasher fly on while the new one appears.
    WhileActive<SignalGameSetupNewFlasher>([this] {
        Reset();
        _lamp->PlaySetup();
    });
}

void VehicleFlasherView::Reset() {
    _flasherDestructible->Restore();
    // Without this check, resetting a dark flasher would still send a needless switch-off to the
    // sound manager.
    if (_lamp->IsOn())
        SetFlasherActive(false);
}

void VehicleFlasherView::ResetAndKillPieces() {
    _flasherDestructible->KillPieces();
    Reset();
}

// The one place that switches sound and lamp, which keeps the two in step. Switching on twice is
// allowed and gives the lamp's smaller flash.
void VehicleFlasherView::SetFlasherActive(bool isActive) {
    GetEngine().Log().Info("PlayerFlasherView->SerFLasherLightActive; isActive: {}.", isActive);
    _soundManager->SetActiveFlasherSound(isActive);
    if (isActive)
        _lamp->SwitchOn();
    else
        _lamp->SwitchOff();
}

// Once the state is `Crashed`, further contacts are ignored, so a broken flasher does not shatter
// again before a new one is fitted.
bool VehicleFlasherView::IsReportingContacts() const {
    return _impactReporter->IsListening() && !_flasherState->IsFlasherCrashed();
}

void VehicleFlasherView::CheckCrashFlasher(int objectLayer, engine::Vec2 crashPoint) {
    if (!_flasherCrashCollideMask.Contains(objectLayer))
        return;
    // Split before publishing, so that the blast uses the vehicle's velocity from before the crash
    // handlers run. The values are matched by position: swapping `Point` and `Velocity` in `Blast`
    // would still compile.
    _flasherDestructible->Split({crashPoint, _velocity->Velocity, _settings->FlasherExplodeForce});
    _signalBus->Publish(SignalGamePlayerFlasherCrash{});
}

} // namespace game
