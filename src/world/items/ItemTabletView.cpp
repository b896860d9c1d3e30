/*
 * Runs a tablet from its idle spin to its flight to the counter. An original flies off at once and
 * spawns a duplicate at its place; the duplicate first pops away from the contact and then takes
 * the same flight. The duplicate flag is set before Impact is called, because Impact chooses the
 * path by it.
 */
#include "world/items/ItemTabletView.h"

#include "engine/container/Container.h"
#include "engine/tween/Tweens.h"
#include "screens/hud/InGameUIContext.h"

namespace game {
namespace {

using engine::Ease;
using engine::Vec3;

constexpr float PopOutStartScale = 0.3f;
constexpr float PopOutDistance = 2;

} // namespace

void ItemTabletView::Impact(engine::Vec2 collisionPoint) {
    CurrencyItemView::Impact(collisionPoint);
    if (_isDuplicateTablet)
        PopOut(collisionPoint);
    else
        StartImpact(collisionPoint);
}

void ItemTabletView::Construct(engine::Container& container) {
    CurrencyItemView::Construct(container);
    container.Inject(_tabletPool, _impactEffectPool);
}

void ItemTabletView::OnEnable() {
    CurrencyItemView::OnEnable();
    _idleTween = _tweens->Sequence()
                     .Append(_tweens->PunchScale(Transform(), Vec3(0.2f), 1, {1, 1}))
                     .Join(_tweens->Rotate(*_renderer, {0, 360, 360}, 1.3f).SetEase(Ease::Linear))
                     .SetLoops(engine::Tween::Forever, engine::LoopType::Yoyo)
                     .SetId(this);
}

// ItemView::Update checks only until the impact. This check goes on after it, so a tablet in
// flight still leaves in the menu or when it falls behind.
void ItemTabletView::Update() {
    CurrencyItemView::Update();
    if (IsImpactDone())
        CheckDespawn();
}

void ItemTabletView::PopOut(engine::Vec2 collisionPoint) {
    // Points from the contact to the tablet: with the tablet at (3, 5) and the contact at (3, 4)
    // it is (0, 1), and the picture moves to (0, 2) in local space.
    const engine::Vec2 direction = engine::Normalized(engine::Vec2(Transform().Position()) - collisionPoint);
    _renderer->SetLocalScale(PopOutStartScale);
    _tweens->Sequence()
        .Append(_tweens->Scale(*_renderer, Vec3(1), 0.15f).SetEase(Ease::InOutCirc))
        .Join(_tweens->LocalMove(*_renderer, Vec3(direction * PopOutDistance, 0), 0.2f).SetEase(Ease::Linear))
        .SetId(this)
        .OnComplete([this, collisionPoint] { StartImpact(collisionPoint); });
}

void ItemTabletView::StartImpact(engine::Vec2 collisionPoint) {
    StartFlight(0, Ease::InQuart);
    _impactEffectPool->Spawn(_renderer->Position());
    // Only an original spawns another tablet; without this test each duplicate would bring one
    // more, without end.
    if (!_isDuplicateTablet)
        _tabletPool->SpawnCollected(Transform().Position(), true, collisionPoint);
}

engine::Vec2 ItemTabletView::CounterPosition() const {
    return _hud->RectTablets.Get().Position;
}

} // namespace game
