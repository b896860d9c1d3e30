/*
 * Moves the content along one axis by its anchored position: by the finger while dragged, by speed
 * and spring otherwise. OnPress fixes the grip, OnHold turns finger places into offsets and
 * measures the speed, and after OnRelease LateUpdate lets Glide use that speed up. The range is
 * worked out anew at each use, so changes in size count at once.
 */
#include "engine/ui/controls/ScrollArea.h"

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Units a second.
constexpr float GlidingSpeed = 150;
constexpr float RestingSpeed = 2;
/// The share of a drag beyond the ends that the content follows.
constexpr float OvershootGive = 0.35f;
/// Per second: how quickly the measured speed follows the finger, and the content returns from beyond the ends.
constexpr float SpeedResponse = 20;
constexpr float SpringRate = 14;

} // namespace

void ScrollArea::Load(Fields& fields) {
    TouchTarget::Load(fields);
    fields.Require("Content", _content);
    fields.Read("Thumb", _thumb);
    fields.Read("Direction", _direction);
    fields.Read("IsBounded", _isBounded);
    fields.Read("Deceleration", _deceleration);
}

Vec2 ScrollArea::Velocity() const {
    return _direction == Direction::Horizontal ? Vec2(_speed, 0) : Vec2(0, _speed);
}

bool ScrollArea::IsGliding() const {
    return !_isDragged && std::abs(_speed) > GlidingSpeed;
}

void ScrollArea::OnPress(Vec2 point) {
    const float overshoot = Overshoot(Offset());
    // Undoes the resistance that OnHold will apply again: content 35 beyond its end stands for a
    // pull of 35 / 0.35 = 100. Without this it would jump when caught there.
    const float unresisted = Offset() - overshoot + overshoot / OvershootGive;
    _gripOffset = unresisted - RectTransform().ToLocal(point).value_or(Vec2(0))[Axis()];
    _speed = 0;
    _isDragged = true;
    Dragging.Raise(true);
}

void ScrollArea::OnHold(Vec2 point) {
    const auto finger = RectTransform().ToLocal(point);
    const float seconds = GetEngine().Clock().UnscaledDeltaTime();
    if (!_isDragged || !finger || seconds <= 0)
        return;
    const float wanted = _gripOffset + (*finger)[Axis()];
    const float offset = wanted - Overshoot(wanted) * (1 - OvershootGive);
    // Must come before SetOffset, since it compares with the old offset. At 60 frames a second
    // each frame blends in a third of the new speed, which evens out jitter.
    _speed = Lerp(_speed, (offset - Offset()) / seconds, SpeedResponse * seconds);
    SetOffset(offset);
}

void ScrollArea::OnRelease(bool) {
    // Also called when the area is disabled, so the event is raised only if a drag was under way.
    if (std::exchange(_isDragged, false))
        Dragging.Raise(false);
}

void ScrollArea::OnDisable() {
    _speed = 0;
    OnRelease(false);
}

void ScrollArea::LateUpdate() {
    if (!_isDragged)
        Glide(GetEngine().Clock().UnscaledDeltaTime());
    if (_thumb)
        PlaceThumb();
}

void ScrollArea::Glide(float seconds) {
    const float overshoot = Overshoot(Offset());
    const float springDecay = std::exp(-SpringRate * seconds);
    // Powers of the elapsed time make the decay independent of the frame rate. At 0.135, a speed
    // of 100 falls to 13.5 in a second; beyond the ends it dies much faster.
    _speed *= overshoot != 0 ? springDecay * springDecay : std::pow(_deceleration, seconds);
    if (!_hasInertia || std::abs(_speed) < RestingSpeed)
        _speed = 0;
    if (_speed != 0 || overshoot != 0)
        SetOffset(Offset() + _speed * seconds - overshoot * (1 - springDecay));
}

void ScrollArea::SetOffset(float offset) {
    Vec2 position = _content->AnchoredPosition();
    position[Axis()] = offset;
    _content->SetAnchoredPosition(position);
}

ScrollArea::Range ScrollArea::OffsetRange() const {
    const Rect area = RectTransform().LocalRect();
    const Rect content = _content->LocalRect();
    const Vec2 origin = Vec2(_content->Transform().LocalPosition()) - _content->AnchoredPosition();
    // The offset at which the upper edges coincide. For an area from -50 to 50, content from -150
    // to 150 and origin 0 this is -100, and the lower edges meet at 100.
    const float endsMeet = (area.Max() - content.Max() - origin)[Axis()];
    const float startsMeet = (area.Min() - content.Min() - origin)[Axis()];
    if (endsMeet <= startsMeet)
        return {endsMeet, startsMeet};
    // Content that is smaller than the area rests at the left or at the top.
    const float rest = _direction == Direction::Horizontal ? startsMeet : endsMeet;
    return {rest, rest};
}

float ScrollArea::Overshoot(float offset) const {
    if (!_isBounded)
        return 0;
    const auto [min, max] = OffsetRange();
    // Signed: in a range of -100 to 100, an offset of 130 gives 30, -130 gives -30, and 50 gives
    // 0.
    return offset - std::clamp(offset, min, max);
}

void ScrollArea::PlaceThumb() const {
    const auto [min, max] = OffsetRange();
    Vec2 place(0.5f);
    // The ends are swapped because the thumb runs against the content: the largest offset shows
    // the content's start and gives 0. Using the place as both anchor and pivot lines the thumb's
    // edge up with its parent's at either end.
    place[Axis()] = InverseLerp(max, min, Offset());
    _thumb->Object().SetActive(min < max);
    _thumb->SetAnchor(place);
    _thumb->SetPivot(place);
}

} // namespace engine
