#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "world/IView.h"

namespace engine {
class Collider;
struct Collision;
} // namespace engine

namespace game {

class ViewCollisionDetect;
class ViewTriggerDetect;
class ViewVisibleDetect;

/// A scene component that stands for something in the world. Relays on the objects below it bring it their contacts and
/// visibility, however the art nests them. Overrides of `OnEnable` and `OnDisable` call these first.
class View : public engine::Component, public IView {
public:
    /// A pooled view shares its number with its entity.
    int Id() const override { return _id; }
    void SetId(int id) override { _id = id; }
    /// True from `OnEnable` to `OnDisable`.
    bool IsActive() const { return _isActive; }

    void OnEnable() override { _isActive = true; }
    void OnDisable() override;

    /// The last argument is the view of the other party.
    virtual void OnRendererCollisionEnter(ViewCollisionDetect&, const engine::Collision&, View&) {}
    virtual void OnRendererCollisionStay(ViewCollisionDetect&, const engine::Collision&, View&) {}
    virtual void OnRendererCollisionExit(ViewCollisionDetect&, const engine::Collision&, View&) {}
    virtual void OnRendererTriggerEnter(ViewTriggerDetect&, engine::Collider& /*otherCollider*/, View&) {}
    virtual void OnRendererTriggerExit(ViewTriggerDetect&, engine::Collider& /*otherCollider*/, View&) {}
    virtual void OnVisible(ViewVisibleDetect&) {}
    virtual void OnInvisible(ViewVisibleDetect&) {}

    /// Shrinks it to nothing in real time. A request made while it shrinks is dropped together with its callback, and
    /// so is the running one when the view is switched off.
    virtual void StartScaleDownTween(engine::Tween::Callback onComplete, float duration);
    /// The same, always in half a second.
    virtual void StartScaleDownViewTween(engine::Tween::Callback onComplete, float duration);
    void KillScaleDownTween() { _scaleDownTween.Kill(); }
    /// Empty unless it is shrinking.
    const engine::Tween& ScaleDownTween() const { return _scaleDownTween; }

protected:
    /// For an override that shrinks something else than the whole view.
    void SetScaleDownTween(engine::Tween tween) { _scaleDownTween = std::move(tween); }

private:
    int _id = 0;
    bool _isActive = false;
    engine::Tween _scaleDownTween;
};

} // namespace game
