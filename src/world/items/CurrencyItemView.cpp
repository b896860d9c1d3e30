/*
 * Flies the picture of a collected item to a counter and announces it there once. Impact marks the
 * item as owed, StartFlight begins the flight and Update moves the picture. Arrival, the end of
 * the shrinking and the disabling of the view each call Count. The first of them clears the debt
 * and publishes, so the others add nothing.
 */
#include "world/items/CurrencyItemView.h"

#include "core/signals/EconomySignals.h"
#include "engine/base/Clock.h"
#include "engine/container/Container.h"
#include "engine/render/lines/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

/// How fast, per second, the share of the remaining way that each frame covers grows.
constexpr float FlightRate = 0.4f;
constexpr float ArrivalDistance = 0.2f;

// Seconds.
constexpr float FlightDuration = 1;
constexpr float LandingDuration = 0.2f;

} // namespace

void CurrencyItemView::Load(engine::Fields& fields) {
    ItemView::Load(fields);
    fields.Require("Renderer", _renderer);
    fields.Require("TrailRenderer", _trailRenderer);
    fields.Require("DustParticles", _dustParticles);
    fields.Require("OffsetXCurve", _offsetXCurve);
}

void CurrencyItemView::Construct(engine::Container& container) {
    ItemView::Construct(container);
    container.Inject(_clock);
    _subscriptions.Add<SignalGameLandCollectedItems>(*_signalBus, [this] {
        // Items that were not collected, or have been counted already, are left alone.
        if (_isOwed)
            Despawn();
    });
}

void CurrencyItemView::Impact(engine::Vec2 collisionPoint) {
    ItemView::Impact(collisionPoint);
    _isOwed = true;
}

void CurrencyItemView::OnEnable() {
    ItemView::OnEnable();
    _isOwed = false;
    _flightProgress.reset();
    // The flight moves and shrinks the picture rather than the view, so the picture needs its own
    // reset.
    _renderer->SetLocalPosition(engine::Vec3(0));
    _renderer->SetLocalEulers(engine::Vec3(0));
    _renderer->SetLocalScale(1);
    ShowTrail(false);
}

void CurrencyItemView::Update() {
    ItemView::Update();
    if (IsFlying())
        Fly();
}

void CurrencyItemView::OnDisable() {
    ItemView::OnDisable();
    Count();
}

void CurrencyItemView::StartFlight(float endScale, engine::Ease ease) {
    ShowTrail(true);
    _idleTween.Rewind();
    _flightProgress = 0;
    // Taken now, so that the first frame adds only the counter's movement since the start, not a
    // leap from an old position.
    _lastCounterPosition = CounterPosition();
    _shrinkTween = _tweens->Scale(*_renderer, engine::Vec3(endScale), FlightDuration).SetEase(ease).SetId(this);
    _shrinkTween.OnComplete([this] {
        Count();
        Despawn();
    });
}

void CurrencyItemView::Count() {
    // Without progress IsFlying is false, so Update stops moving the picture.
    _flightProgress.reset();
    // The flag is cleared before the signal goes out, so a handler that leads back here cannot
    // count the item twice.
    if (std::exchange(_isOwed, false))
        _signalBus->Publish(SignalGameItemCollideUIHpDisplay{ItemType()});
}

void CurrencyItemView::Fly() {
    const float progress = *_flightProgress += _clock->DeltaTime() * FlightRate;
    // The pull is per frame, so a pause must not go on applying it.
    const float pace = engine::Clamp01(_clock->TimeScale());
    // It is carried along with the counter, which it could not catch up with at the vehicle's higher speeds.
    const engine::Vec2 counter = CounterPosition();
    // How far the counter has moved since the last frame: from 10 to 12 gives 2, which is added to
    // the picture before the pull.
    const engine::Vec2 carry = counter - std::exchange(_lastCounterPosition, counter);
    // At a progress of 0.2 and normal speed, a picture 5 units away is pulled to 4, before the
    // curve's offset. At a time scale of 0 only the carry remains.
    engine::Vec2 position = engine::Lerp(engine::Vec2(_renderer->Position()) + carry, counter, progress * pace);
    position.x += _offsetXCurve.Evaluate(progress) * pace;
    _renderer->SetPosition(position);
    if (glm::distance(position, counter) < ArrivalDistance)
        Arrive();
}

// Replaces the flight's shrinking, so that its completion does not despawn the view during the
// landing. The updates then hold the picture on the moving counter.
void CurrencyItemView::Arrive() {
    _shrinkTween.Replace(_tweens->Scale(*_renderer, engine::Vec3(0), LandingDuration))
        .SetEase(engine::Ease::InQuart)
        .SetId(this)
        .OnUpdate([this] { _renderer->SetPosition(CounterPosition()); })
        .OnComplete([this] { Despawn(); });
    // Counted on arrival rather than after the landing; this also ends Fly, which would otherwise
    // go on setting the position.
    Count();
}

void CurrencyItemView::ShowTrail(bool isShown) {
    // Cleared on showing as well as hiding, so that no streak is left from the place where the
    // view was used before.
    _trailRenderer->Clear();
    _dustParticles->Clear();
    _trailRenderer->Object().SetActive(isShown);
    _dustParticles->Object().SetActive(isShown);
}

} // namespace game
