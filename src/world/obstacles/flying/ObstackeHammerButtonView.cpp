/*
 * Finds its hammer once among the parents and passes contacts on to it, leaving repeats for the
 * hammer to sort out; without a hammer, contacts are ignored.
 */
#include "world/obstacles/flying/ObstackeHammerButtonView.h"

#include "engine/Engine.h"
#include "world/obstacles/flying/ObstacleHammerView.h"

namespace game {

void ObstackeHammerButtonView::Start() {
    _hammerView = Object().GetComponentInParent<ObstacleHammerView>();
    if (!_hammerView)
        GetEngine().Log().Error("ObstackeHammerButtonView->Start. Error: hammerView == null!");
}

void ObstackeHammerButtonView::OnRendererCollisionEnter(ViewCollisionDetect&, const engine::Collision&, View&) {
    if (_hammerView)
        _hammerView->ButtonDeactivate();
}

} // namespace game
