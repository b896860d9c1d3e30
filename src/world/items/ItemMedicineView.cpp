/*
 * Builds the idle loop and the collection burst of the round medicine from parts that Load finds
 * by name. In the idle, the inner circle and the stroke pulse in opposite directions while the
 * cross hops. In the burst, the container is pushed aside, the circle fades, the cross flies off
 * and the background halves part. Steps inserted at time 0 run side by side, whatever the order of
 * the calls.
 */
#include "world/items/ItemMedicineView.h"

#include "engine/base/ClampMagnitude.h"
#include "engine/base/Log.h"
#include "engine/container/Container.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

using engine::Ease;
using engine::Vec3;

constexpr float CrossHopHeight = 0.06f;
constexpr float HalfsSplitDistance = 0.7f;

} // namespace

void ItemMedicineView::Load(engine::Fields& fields) {
    HealingItemView::Load(fields);
    fields.Require("CircleStroke", _circleStroke);
    fields.Require("InnerCircleTransform", _innerCircle);
    fields.Require("Cross", _cross);
    fields.Require("BackgroundHalfs", _backgroundHalfs);
    fields.Require("CircleContainer", _circleContainer);
}

void ItemMedicineView::Construct(engine::Container& container) {
    HealingItemView::Construct(container);
    container.Resolve<engine::Log>().Info("ItemMedicineView->Construct");
}

engine::Tween ItemMedicineView::MakeIdle() {
    // The absolute sine gives two equal hops in one pass: the height is 0 at time 0, 0.06 at 0.25,
    // 0 at 0.5, 0.06 at 0.75 and 0 again at 1. The linear ease below keeps both hops equally long.
    const auto hopTwice = [this](float time) {
        _cross->Transform().SetLocalPosition(
            engine::Vec2(0, CrossHopHeight * std::abs(std::sin(2 * engine::Pi * time))));
    };
    return _tweens->Sequence()
        .Append(_tweens->PunchScale(_innerCircle->Transform(), {-0.1f, -0.1f, 0}, 1, {1, 1}))
        .Join(_tweens->PunchScale(*_circleStroke, {0.1f, 0.1f, 0}, 1, {1, 1}))
        .Join(_tweens->FromTo(0.0f, 1, 1, hopTwice).SetEase(Ease::Linear));
}

void ItemMedicineView::AddBurst(engine::Tween& sequence, engine::Vec2 collisionPoint) {
    const engine::Vec2 push = engine::ClampMagnitude(engine::Vec2(_circleContainer->Position()) + collisionPoint,
                                                     _innerCircle->Bounds().Size.y);
    // The two appended steps follow one another, a 0.5 s punch and then a 0.5 s shrink, and go
    // after whatever the sequence already holds. The inserted ones count from its start.
    sequence.Append(_tweens->PunchScale(*_circleStroke, Vec3(0.2f), 0.5f, {2, 1}))
        .Append(_tweens->Scale(*_circleStroke, Vec3(0), 0.5f))
        .Insert(0, _tweens->LocalMove(*_circleContainer, Vec3(push, 0), 1))
        .Insert(0, Burst(_innerCircle->Transform(), 1.5f, 0.5f))
        .Insert(0, FadeOut(*_innerCircle))
        .Insert(0, Burst(*_backgroundHalfs, 1.5f, 0.3f))
        .Insert(0.5f, _tweens->Scale(_innerCircle->Transform(), Vec3(0), 0.3f));
    SendCross(sequence, *_cross, 0);

    // The first sprite found goes to x = -0.7 and any later one to 0.7, so the order of the
    // children decides which half goes left.
    float x = -HalfsSplitDistance;
    for (auto* half : _backgroundHalfs->Object().GetComponentsInChildren<engine::SpriteRenderer>()) {
        sequence.Insert(0, _tweens->LocalMove(half->Transform(), Vec3(x, 0, 0), 1).SetEase(Ease::InBounce));
        sequence.Insert(0, FadeOut(*half));
        x = HalfsSplitDistance;
    }
}

} // namespace game
