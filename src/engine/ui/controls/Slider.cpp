/*
 * Turns a finger's place along a track into a value from 0 to 1 and shows it through the fill and
 * the knob. Touches raise the event, while setting the value from code does not.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"

namespace engine {

void Slider::Load(Fields& fields) {
    TouchTarget::Load(fields);
    fields.Read("Fill", _fill);
    fields.Read("Knob", _knob);
}

void Slider::SetValue(float value) {
    _value = Clamp01(value);
    if (_fill)
        _fill->SetFillAmount(_value);
    if (_knob)
        _knob->SetAnchor({_value, _knob->Anchor().y});
}

void Slider::OnHold(Vec2 point) {
    // The knob's anchor is a fraction of its parent, so the touch is measured across that same
    // parent.
    const engine::RectTransform& track = _knob ? *_knob->Parent() : RectTransform();
    const auto local = track.ToLocal(point);
    if (!local)
        return;
    const float value = InverseLerp(track.LocalRect().Min().x, track.LocalRect().Max().x, local->x);
    if (value == _value)
        return;
    SetValue(value);
    Moved.Raise(value);
}

} // namespace engine
