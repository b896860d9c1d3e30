#pragma once

#include "engine/ui/controls/TouchTarget.h"

namespace engine {

class Image;

/// A value from 0 to 1 that a finger sets anywhere in its rectangle. It fills the image "Fill" that far and moves the
/// "Knob" across the knob's parent; both are optional. One that is not interactable is a progress bar.
class Slider final : public TouchTarget {
public:
    float Value() const { return _value; }
    void SetValue(float value);

    /// Raised when a finger has changed the value.
    Event<float> Moved;

    void Load(Fields& fields) override;
    void Awake() override { SetValue(_value); }
    bool IsDraggable() const override { return true; }
    void OnPress(Vec2 point) override { OnHold(point); }
    void OnHold(Vec2 point) override;

private:
    float _value = 0;
    Image* _fill = nullptr;
    engine::RectTransform* _knob = nullptr;
};

} // namespace engine
