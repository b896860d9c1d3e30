#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Fades its object and everything below it as one (the field "Alpha"). What is faded out wholly cannot be touched.
class CanvasGroup final : public Component {
public:
    /// The object's own, or else a new one.
    static CanvasGroup& Of(SceneObject& object) {
        auto* existing = object.GetComponent<CanvasGroup>();
        return existing ? *existing : object.AddComponent<CanvasGroup>();
    }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    void Load(Fields& fields) override { fields.Read("Alpha", _alpha); }

private:
    float _alpha = 1;
};

} // namespace engine
