/*
 * Turns the laser by 45 degrees a second, a full turn in eight seconds, until a body impact is
 * done; after that an update only checks for despawning.
 */
#include "world/obstacles/lasers/ObstacleSpinLaserScopeView.h"

#include "engine/Engine.h"
#include "engine/base/Clock.h"

namespace game {
namespace {

constexpr float DegreesPerSecond = 45;

} // namespace

void ObstacleSpinLaserScopeView::Update() {
    if (IsBodyImpactDone()) {
        CheckDespawn();
        return;
    }
    ObstacleLaserScopeAbstractView::Update();
    Transform().SetLocalAngle(Transform().LocalAngle() + DegreesPerSecond * GetEngine().Clock().DeltaTime());
}

} // namespace game
