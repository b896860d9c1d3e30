/*
 * Registers the obstacle views with the registry passed in: the enema, the flying obstacles with
 * their button and blood particles, and the laser scopes. The function holds no state and takes no
 * decisions, so the set of types is fixed when the code is compiled.
 */
#include "core/installers/components/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "world/obstacles/ObstacleEnemaView.h"
#include "world/obstacles/flying/ObstackeHammerButtonView.h"
#include "world/obstacles/flying/ObstacleAcidSyringeView.h"
#include "world/obstacles/flying/ObstacleHammerView.h"
#include "world/obstacles/flying/ObstacleScalpelsView.h"
#include "world/obstacles/flying/ObstacleSingleScalpelView.h"
#include "world/obstacles/flying/ObstacleSyringeBloodParticlesView.h"
#include "world/obstacles/flying/ObstacleSyringeView.h"
#include "world/obstacles/lasers/ObstacleLaserScopeBaseView.h"
#include "world/obstacles/lasers/ObstacleLaserScopeView.h"
#include "world/obstacles/lasers/ObstacleSpinLaserScopeView.h"

namespace game {

// Each view has its own Add call here. A further obstacle needs its header included above and its
// type named in a call below.
void RegisterObstacleComponents(engine::ComponentRegistry& registry) {
    registry.Add<ObstacleEnemaView>();
    registry.Add<ObstackeHammerButtonView>();
    registry.Add<ObstacleAcidSyringeView>();
    registry.Add<ObstacleHammerView>();
    registry.Add<ObstacleScalpelsView>();
    registry.Add<ObstacleSingleScalpelView>();
    registry.Add<ObstacleSyringeBloodParticlesView>();
    registry.Add<ObstacleSyringeView>();
    // The base view is registered as a type in its own right, beside the two other laser scope
    // views.
    registry.Add<ObstacleLaserScopeBaseView>();
    registry.Add<ObstacleLaserScopeView>();
    registry.Add<ObstacleSpinLaserScopeView>();
}

} // namespace game
