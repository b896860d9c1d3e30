/*
 * Swings a sprite effect's alpha around 1 with an endless punch tween. The first enable creates
 * the tween; disabling rewinds it, and later enables play the same one again.
 */
#include "world/effects/FadeShakerPosterizeView.h"

#include "engine/Engine.h"
#include "engine/render/effects/SpriteEffect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

constexpr float ShakeStrength = -0.5f;
constexpr float ShakeDuration = 1;

} // namespace

void FadeShakerPosterizeView::Awake() {
    _effect = &Object().RequireComponent<engine::SpriteEffect>();
}

void FadeShakerPosterizeView::OnEnable() {
    if (_shake) {
        _shake.Play();
        return;
    }
    // The getter returns a constant, so the swing is around 1 whatever alpha was set last.
    const engine::TweenValue<float> strength{[] { return 1.0f; }, [this](float alpha) { _effect->SetAlpha(alpha); }};
    _shake = GetEngine().Tweens().Punch(strength, ShakeStrength, ShakeDuration);
    _shake.SetLoops(engine::Tween::Forever).SetTarget(*this);
}

} // namespace game
