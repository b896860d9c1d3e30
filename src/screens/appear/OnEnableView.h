#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "world/View.h"

namespace engine {
class Tweens;
}

namespace game {

/// Plays an entrance each time its element is enabled, in place of the one that may still run. An entrance that ends
/// may have a "Shield", an object that stops touches on the element until then.
class OnEnableView : public View {
public:
    /// A screen's controller may switch it off and on together with the others.
    bool IsCanDisableComponent() const { return _isCanDisableComponent; }

    void Load(engine::Fields& fields) override;
    void OnEnable() final;

protected:
    /// How much longer than a change of scale the fade that goes with it lasts.
    static constexpr float FadeShare = 1.2f;

    /// A scale is one number or one for each axis.
    static void ReadScale(engine::Fields& fields, std::string_view name, engine::Vec3& scale);

    /// Puts the element into its starting state and makes the animation.
    virtual engine::Tween Appear(engine::Tweens& tweens) = 0;
    /// Fades the object's canvas group in from nothing, if it has one, as part of `sequence`.
    void InsertFadeIn(engine::Tween sequence, float time, float duration) const;
    void StopAnimation() { _animation.Kill(); }

private:
    bool _isCanDisableComponent = true;
    engine::SceneObject* _shield = nullptr;
    engine::Tween _animation;
};

} // namespace game
