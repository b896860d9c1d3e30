/*
 * Drives one light, a lit dome object and several particle systems as a single on/off show.
 * Switching on plays a flash, fades the light up and arms a delayed call, which then starts an
 * endless blink. Switching off stops both timers and fades the light to 0. The fade and the blink
 * write the same light intensity, so their timing has to keep them apart.
 */
#include "vehicle/flasher/FlasherLamp.h"

#include "engine/Engine.h"
#include "engine/render/effects/Light.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

// Longer than `FadeDuration`, so the fade-in has ended at 0.5 s, before the blink takes over the
// light at 0.8 s.
constexpr float BlinkDelay = 0.8f;
constexpr float DimIntensity = 0.1f;
constexpr float DimDuration = 0.2f;
constexpr float BrightIntensity = 2;
constexpr float BrightDuration = 0.4f;
/// Seconds into each blink.
constexpr float BurstTime = 0.3f;
constexpr float FadeDuration = 0.5f;

} // namespace

void FlasherLamp::SwitchOn() {
    (_isOn ? _activateContinueParticles : _activateParticles)->Play();
    // Restarted even when the lamp is on: a running blink goes on until the delay ends, and
    // `StartBlinking` then begins it afresh.
    _blinkDelay.Replace(GetEngine().Tweens().DelayedCall(BlinkDelay, [this] { StartBlinking(); })).SetTarget(*this);
    if (_isOn)
        return;
    _isOn = true;
    _litDome->SetActive(true);
    _fade.Replace(TweenLight(BrightIntensity, FadeDuration));
    if (_bodyTrail)
        _bodyTrail->Play();
}

void FlasherLamp::SwitchOff() {
    if (!_isOn)
        return;
    _isOn = false;
    // Both must go before the fade-out: a pending delay would start the blink on a lamp that is
    // off, and a running blink would fight the fade.
    _blinkDelay.Kill();
    _blink.Kill();
    _litDome->SetActive(false);
    _fade.Replace(TweenLight(0, FadeDuration));
    _activateContinueParticles->StopAndClear();
    _activateParticles->Stop();
    _activeParticles->Stop();
    if (_bodyTrail)
        _bodyTrail->Stop();
}

void FlasherLamp::ClearParticles() {
    for (auto* particles : {_setupParticles, _activateContinueParticles, _activateParticles, _activeParticles})
        particles->StopAndClear();
}

void FlasherLamp::PlaySetup() {
    _setupParticles->Play();
}

void FlasherLamp::Load(engine::Fields& fields) {
    fields.Require("FlasherLight", _light);
    fields.Require("LitDome", _litDome);
    fields.Require("FlasherSetupParticles", _setupParticles);
    fields.Require("FlasherActivateParticles", _activateParticles);
    fields.Require("FlasherActivateContinueParticles", _activateContinueParticles);
    fields.Require("FlasherActiveParticles", _activeParticles);
    fields.Read("BodyTrailParticleSystem", _bodyTrail);
}

void FlasherLamp::StartBlinking() {
    // One round lasts 0.2 + 0.4 = 0.6 s and ends at the intensity the fade-in reached, so rounds
    // join without a jump. The burst at 0.3 s falls 0.1 s into the brightening.
    _blink.Replace(GetEngine().Tweens().Sequence())
        .Append(TweenLight(DimIntensity, DimDuration))
        .Append(TweenLight(BrightIntensity, BrightDuration))
        .InsertCallback(BurstTime, [this] { _activeParticles->Play(); })
        .SetLoops(engine::Tween::Forever);
}

engine::Tween FlasherLamp::TweenLight(float intensity, float duration) {
    return GetEngine().Tweens().To(engine::ValueOf(*_light, &engine::Light::Intensity, &engine::Light::SetIntensity),
                                   intensity, duration);
}

} // namespace game
