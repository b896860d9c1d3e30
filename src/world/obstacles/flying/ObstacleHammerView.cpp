/*
 * Flies a physics body across the screen: the sequence pushes it every frame instead of tweening
 * its position, so it can spin on its way. A flight may run out of time, explode on a hit and
 * leave a smoking handle for a while, or go on disarmed to its normal end after a button press.
 * The impact flag is shared by both contacts, so a press after a hit does nothing. Hammers are
 * pooled, so each start undoes what presses and explosions have changed.
 */
#include "world/obstacles/flying/ObstacleHammerView.h"

#include "core/signals/ContactSignals.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/container/Container.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

/// Seconds from the launch to the end of the warning.
constexpr float LaunchLead = 1.3f;
/// How far beyond the right edge of the screen it starts.
constexpr float LaunchMargin = 1.5f;
constexpr float LaunchTorque = 3.5f;
// Impulse per second of flight: a frame of 0.02 s gives -0.22 along x.
constexpr engine::Vec2 FlightForce{-11, 0};
constexpr float FlightDuration = 8;
constexpr float HeadShrinkDuration = 0.1f;
/// Seconds for which the handle smokes after the explosion.
constexpr float WreckDuration = 2;
constexpr float PressDuration = 0.1f;
constexpr float PressedButtonHeight = 0.05f;
constexpr float MinPuffLifetime = 0.15f;
constexpr float MaxPuffLifetime = 0.4f;

} // namespace

void ObstacleHammerView::Impact() {
    SetupImpactFlagDone();
    // Ends the pushing, and with it the despawn at the end of the flight, so that the wreck stays
    // until the delayed call below.
    StopFlight();
    SetArmed(false);
    _colliderTransform->Object().SetActive(false);
    _trailParticles->StopAndClear();
    _explodeParticles->Play();
    _explodedSmokeTrailParticles->Play();
    Tweens().Scale(*_headRenderer, 0.0f, HeadShrinkDuration).SetId(this);
    Tweens().DelayedCall(WreckDuration, [this] { ScaleDownAndDespawn(); }).SetId(this);
}

void ObstacleHammerView::ButtonDeactivate() {
    // A hit or an earlier press has set the flag; a second touch must not replay the effect or
    // publish again.
    if (IsImpactDoneFlag())
        return;
    SetupImpactFlagDone();
    SetArmed(false);
    _trailParticles->Stop();
    for (const Button& button : _buttons) {
        const auto size = ValueOf(*button.Renderer, &engine::SpriteRenderer::Size, &engine::SpriteRenderer::SetSize);
        Tweens().To(size, {button.InitialSize.x, PressedButtonHeight}, PressDuration).SetId(this);
    }
    _buttonEffects->Spawn(_buttons[0].Renderer->Transform().Position());
    _signalBus->Publish(SignalGamePlayerImpactObstacleHammerButton{});
}

void ObstacleHammerView::Load(engine::Fields& fields) {
    ObstacleWarningChasePlayerView::Load(fields);
    fields.Require("HeadRenderer", _headRenderer);
    fields.Require("ButtonRenderer", _buttons[0].Renderer);
    fields.Require("SecondButtonRenderer", _buttons[1].Renderer);
    fields.Require("HammerAnimation", _hammerAnimation);
    fields.Require("TrailParticles", _trailParticles);
    fields.Require("ExplodeParticles", _explodeParticles);
    fields.Require("ElectricParticles", _electricParticles);
    fields.Require("ExplodedSmokeTrailParticles", _explodedSmokeTrailParticles);
    fields.Require("ScaleDownParticles", _scaleDownParticles);
    fields.Require("ColliderTransform", _colliderTransform);
    fields.Require("HeadLightning", _headLightning);
    _body = &Renderer().Object().RequireComponent<engine::RigidBody>();
}

// Button sizes are recorded here, before a press can flatten them, and PrepareFlight restores
// them; Load must have set the renderers by then.
void ObstacleHammerView::Construct(engine::Container& container) {
    ObstacleWarningChasePlayerView::Construct(container);
    container.Inject(_buttonEffects);
    for (Button& button : _buttons)
        button.InitialSize = button.Renderer->Size();
    _scaleDownParticles->SetDuration(ScaleDownDuration);
    _scaleDownParticles->SetStartLifetime(MinPuffLifetime, MaxPuffLifetime);
}

void ObstacleHammerView::PrepareFlight(const engine::Tween& flight) {
    SetArmed(true);
    for (const Button& button : _buttons)
        button.Renderer->SetSize(button.InitialSize);
    _colliderTransform->Object().SetActive(true);
    _headRenderer->SetLocalScale(1);
    Renderer().SetAngle(0);
    // The body is reused, so the speed and spin of the last flight would otherwise carry over.
    _body->Stop();

    // The push of a frame is scaled to its length, so that slow motion does not pile several into one physics step.
    const auto push = [this](float) { _body->AddImpulse(FlightForce * GetEngine().Clock().DeltaTime()); };
    // 6.2 - 1.3 = 4.9 s; the pushing then lasts 8 s, so an undisturbed flight ends at 12.9 s.
    constexpr float launchTime = WarningDuration - LaunchLead;
    flight.InsertCallback(launchTime, [this] { Launch(); });
    flight.Insert(launchTime, Tweens().FromTo(0.0f, 1, FlightDuration, push)).OnComplete([this] {
        _trailParticles->Stop();
        ScaleDownAndDespawn();
    });
}

void ObstacleHammerView::SetArmed(bool isArmed) {
    _headLightning->SetActive(isArmed);
    _hammerAnimation->Rewind();
    _hammerAnimation->SetEnabled(isArmed);
    if (isArmed)
        _electricParticles->Play();
    else
        _electricParticles->Stop();
}

void ObstacleHammerView::Launch() {
    // The obstacle's origin is a full screen width right of the camera, so with a width of 20 the
    // local x is -8.5, which is 1.5 beyond the right edge. PlaceAtLaunchPoint starts from this x
    // and must come second.
    Renderer().SetLocalPosition(engine::Vec3(LaunchMargin - _screenSize.x / 2, 0, 0));
    PlaceAtLaunchPoint(Renderer());
    _body->AddTorqueImpulse(LaunchTorque);
    _trailParticles->Play();
}

void ObstacleHammerView::ScaleDownAndDespawn() {
    _scaleDownParticles->Play();
    StartScaleDownTween([this] { Despawn(); }, ScaleDownDuration);
}

} // namespace game
