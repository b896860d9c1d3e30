/*
 * Builds the two animations of the first-aid box, an idle wobble and the burst on collection, out
 * of parts that Load finds by field name. Construct adds the random source, which AddBurst uses to
 * vary its timing. AddBurst fills a sequence that its caller owns and places its steps at fixed
 * times, so they overlap instead of queueing.
 */
#include "world/items/ItemMedicineBoxView.h"

#include "engine/base/Random.h"
#include "engine/container/Container.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float MaxSecondCrossDelay = 0.1f;

} // namespace

void ItemMedicineBoxView::Load(engine::Fields& fields) {
    HealingItemView::Load(fields);
    fields.Require("Cross", _cross);
    fields.Require("CrossSecond", _crossSecond);
    fields.Require("FrontPart", _frontPart);
    fields.Require("FilledPartsArray", _filledPartsArray);
}

void ItemMedicineBoxView::Construct(engine::Container& container) {
    HealingItemView::Construct(container);
    container.Inject(_random);
}

engine::Tween ItemMedicineBoxView::MakeIdle() {
    return _tweens->Sequence()
        .Append(_tweens->PunchScale(Transform(), Vec3(0.1f), 0.7f, {1, 1}))
        .Join(_tweens->PunchRotation(*_frontPart, {55, 0, 0}, 0.7f, {1, 1}));
}

void ItemMedicineBoxView::AddBurst(engine::Tween& sequence, engine::Vec2) {
    // Off the lid, or they would turn over with it.
    _cross->Object().SetParent(&Object());
    _crossSecond->Object().SetParent(&Object());
    SendCross(sequence, *_cross, 0);
    // The second cross gets a delay of up to 0.1 s, so that the pair does not move as one.
    SendCross(sequence, *_crossSecond, _random->Range(0.0f, MaxSecondCrossDelay));

    // The lid needs 0.5 s to turn over; the box starts to shrink at that moment and reaches zero
    // scale at 0.8 s.
    sequence.Insert(0, _tweens->Rotate(*_frontPart, {180, 0, 0}, 0.5f))
        .Insert(0, Burst(Transform(), 0.5f, 0.5f))
        .Insert(0.5f, _tweens->Scale(Transform(), Vec3(0), 0.3f));
    for (engine::SpriteRenderer* part : _filledPartsArray)
        sequence.Insert(0, FadeOut(*part)).Insert(0, Burst(part->Transform(), 1, 0.5f));
}

} // namespace game
