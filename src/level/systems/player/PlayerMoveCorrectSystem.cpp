/*
 * Reacts to the positions of the scripted drive by looking for road below the vehicle. On a hit it
 * rewrites the start point, time and elapsed share from which MoveSystem works out the next
 * positions.
 */
#include "level/systems/player/PlayerMoveCorrectSystem.h"

#include "core/utils/Utils.h"
#include "engine/physics/Physics.h"
#include "entities/Contexts.h"
#include "level/systems/player/HospitalDrive.h"

namespace game {

namespace {

/// Within this many vehicle widths of the target nothing is corrected.
constexpr float StraightRunWidths = 2;

} // namespace

PlayerMoveCorrectSystem::PlayerMoveCorrectSystem(Contexts& contexts, engine::Physics& physics,
                                                 const engine::Layers& layers)
    : ReactiveSystem(contexts.Player(), PlayerMatcher::AllOf(PlayerMatcher::Player, PlayerMatcher::Position)),
      _physics(physics),
      _roadMask(layers.MaskOf(Utils::RoadLayerName)) {}

// A vehicle 2 wide is no longer corrected within 4 of its target.
bool PlayerMoveCorrectSystem::Filter(const PlayerEntity& player) const {
    return player.HasPosition() && player.HasMove() && player.HasSize() &&
           glm::distance(player.Position().Value, player.Move().Target) > StraightRunWidths * player.Size().Value.x;
}

void PlayerMoveCorrectSystem::Execute(const Entities& entities) {
    PlayerEntity& player = *entities.front();
    const engine::Vec2 position = player.Position().Value;
    const float clearance = HospitalDriveClearance * player.Size().Value.y;
    // The ray is just as long as the clearance, so a hit means the road is too close.
    const auto hit = _physics.Raycast(position, {0, -1}, clearance, _roadMask);
    if (!hit)
        return;
    player.ReplaceMoveStartPoint({position.x, hit->Point.y + clearance, 0});
    // Must come before the elapsed share is zeroed: with half of 1.3 s done, 0.65 s are left.
    player.ReplaceMoveTime(player.MoveTime().Value * (1 - player.MoveElapsedTime().Value));
    player.ReplaceMoveElapsedTime(0);
}

} // namespace game
