/*
 * Switches an end piece between three looks, armed, deactivated and exploded, by leaving one of
 * three child objects active. A body hit explodes the piece first and then reports to the parent
 * laser view, which Start looks up. Each change of look goes through Show, which also ends the
 * pulse of an earlier deactivation.
 */
#include "world/obstacles/lasers/ObstacleLaserScopeBaseView.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "world/obstacles/lasers/ObstacleLaserScopeAbstractView.h"

namespace game {
namespace {

constexpr engine::Vec3 PulsePush{0.1f};
constexpr float PulseDuration = 0.5f;

} // namespace

void ObstacleLaserScopeBaseView::Impact(PlayerPartType playerPartType) {
    if (playerPartType == PlayerPartType::Body) {
        Explode();
        if (_laserScopeView)
            _laserScopeView->ImpactBase();
    } else if (playerPartType != PlayerPartType::Flasher) {
        // The flasher is accepted without effect; any part other than it and the body is logged as
        // an error.
        GetEngine().Log().Error("ObstacleLaserScopeBaseView->Impact. Error: no handler for playerPartType: {}",
                                playerPartType);
    }
}

void ObstacleLaserScopeBaseView::Explode() {
    SetupImpactFlagDone();
    Show(*_transformExplodedContainer);
}

void ObstacleLaserScopeBaseView::Deactivate() {
    SetupImpactFlagDone();
    Show(*_transformDeactivatedContainer);
    _deactivatedTween = Tweens().PunchScale(Transform(), PulsePush, PulseDuration, {.Vibrato = 1});
    // The pulse loops without end, so it lasts until Show kills it. A kill can come in the middle
    // of a punch, hence the scale goes back to 1.
    _deactivatedTween.SetLoops(engine::Tween::Forever).SetId(this).OnKill([this] { Transform().SetLocalScale(1); });
}

void ObstacleLaserScopeBaseView::Load(engine::Fields& fields) {
    ObstacleView::Load(fields);
    fields.Require("TransformLaserRenderer", _transformLaserRenderer);
    fields.Require("TransformDeactivatedContainer", _transformDeactivatedContainer);
    fields.Require("TransformExplodedContainer", _transformExplodedContainer);
}

// Arms the piece again each time it is enabled, whatever look it had before.
void ObstacleLaserScopeBaseView::OnEnable() {
    ObstacleView::OnEnable();
    Show(*_transformLaserRenderer);
}

void ObstacleLaserScopeBaseView::Start() {
    _laserScopeView = Object().GetComponentInParent<ObstacleLaserScopeAbstractView>();
    if (!_laserScopeView)
        GetEngine().Log().Error("ObstacleLaserScopeBaseView->Start. Error: _laserScopeView == null!");
}

void ObstacleLaserScopeBaseView::Show(const engine::Transform& look) {
    _deactivatedTween.Kill();
    for (engine::Transform* each :
         {_transformLaserRenderer, _transformDeactivatedContainer, _transformExplodedContainer})
        each->Object().SetActive(each == &look);
}

} // namespace game
