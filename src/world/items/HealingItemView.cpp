/*
 * Restores the parts of a reusable healing item, loops its idle animation and plays its pickup.
 * Construct records where each part belongs, and OnEnable puts it back there before the idle loop
 * is made. Impact then builds one sequence, which the subclass fills through AddBurst with the
 * help of SendCross, FadeOut and Burst. The end of that sequence despawns the view.
 */
#include "world/items/HealingItemView.h"

#include "core/signals/HealthSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "screens/hud/InGameUIContext.h"

namespace game {
namespace {

using engine::Ease;
using engine::Vec3;

// Seconds.
constexpr float CrossFlightDuration = 0.3f;
constexpr float HpDisplayJumpTime = 0.2f;
constexpr float FadeDuration = 1;
constexpr float VanishDuration = 0.5f;

} // namespace

void HealingItemView::Construct(engine::Container& container) {
    ItemView::Construct(container);
    _subscriptions.Add<SignalCoreGameOverPrepare>(*_signalBus, [this] {
        // The signal also reaches views that are not in use, which have nothing to shrink.
        if (IsActive())
            StartScaleDownTween([this] { Despawn(); }, VanishDuration);
    });
    // Visits every descendant with a stack instead of recursion. The item's own object is not
    // among them.
    for (std::vector<engine::SceneObject*> parts = Object().Children(); !parts.empty();) {
        engine::SceneObject* part = parts.back();
        parts.pop_back();
        parts.insert(parts.end(), part->Children().begin(), part->Children().end());
        // Only the parent and position are recorded. OnEnable sets rotation to 0 and scale to 1,
        // so a part that rests in another pose would lose it.
        _restPoses.push_back({part, part->Parent(), part->Transform().LocalPosition()});
    }
}

void HealingItemView::OnEnable() {
    ItemView::OnEnable();
    for (const auto& [part, parent, position] : _restPoses) {
        // Comes before the position, which is relative to the parent.
        if (part->Parent() != parent)
            part->SetParent(parent, false);
        part->Transform().SetLocalPosition(position);
        part->Transform().SetLocalEulers(Vec3(0));
        part->Transform().SetLocalScale(1);
        if (auto* sprite = part->GetComponent<engine::SpriteRenderer>())
            sprite->SetAlpha(1);
    }
    // Made after the loop above, so that the animation is built on parts in their rest pose.
    _idleSequence = MakeIdle().SetLoops(engine::Tween::Forever, engine::LoopType::Yoyo).SetId(this);
}

void HealingItemView::Impact(engine::Vec2 collisionPoint) {
    ItemView::Impact(collisionPoint);
    // Rewound before the burst is built, so that the burst does not start from the middle of an
    // idle swing.
    _idleSequence.Rewind();
    engine::Tween sequence = _tweens->Sequence().SetId(this).OnComplete([this] { Despawn(); });
    AddBurst(sequence, collisionPoint);
    sequence.InsertCallback(HpDisplayJumpTime, [this] { _signalBus->Publish<SignalGameMedicineCollideHpDisplay>(); });
}

// The display moves with the camera, so the cross asks for its place anew in every frame.
void HealingItemView::SendCross(engine::Tween& sequence, engine::SpriteRenderer& cross, float delay) {
    engine::Transform& transform = cross.Transform();
    // The start is where the cross is when the sequence is built, not when its delay has passed.
    const auto fly = [this, &transform, start = engine::Vec2(transform.Position())](float progress) {
        transform.SetPosition(engine::Lerp(start, _hud->LifeDisplayWorldRect.Get().Position, progress));
    };
    // Only the flight waits for the delay; shrinking and fading begin with the sequence. With a
    // delay of 0.2 the cross flies from 0.2 to 0.5 seconds, already fading.
    sequence.Insert(delay, _tweens->FromTo(0.0f, 1, CrossFlightDuration, fly))
        .Insert(0, _tweens->Scale(transform, Vec3(0), FadeDuration).SetEase(Ease::InQuint))
        .Insert(0, FadeOut(cross));
}

engine::Tween HealingItemView::FadeOut(engine::SpriteRenderer& part) {
    return _tweens->Fade(part, 0, FadeDuration).SetEase(Ease::OutExpo);
}

engine::Tween HealingItemView::Burst(engine::Transform& part, float strength, float duration) {
    return _tweens->PunchScale(part, Vec3(strength), duration, {3, 1}).SetEase(Ease::InBounce);
}

} // namespace game
