#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Fades its object and everything below it as one (the field "Alpha"). What is faded out wholly, or is not
/// "Touchable", cannot be touched: its touches go to what lies beneath.
class CanvasGroup final : public Component {
public:
    /// The object's own, or else a new one.
    static CanvasGroup& Of(SceneObject& object) {
        auto* existing = object.GetComponent<CanvasGroup>();
        return existing ? *existing : object.AddComponent<CanvasGroup>();
    }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    bool IsTouchable() const { return _isTouchable && _alpha > 0; }
    void SetTouchable(bool isTouchable) { _isTouchable = isTouchable; }

    void Load(Fields& fields) override {
        fields.Read("Alpha", _alpha);
        fields.Read("Touchable", _isTouchable);
    }

private:
    float _alpha = 1;
    bool _isTouchable = true;
};

} // namespace engine
