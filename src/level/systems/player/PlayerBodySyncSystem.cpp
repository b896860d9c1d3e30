/*
 * Mirrors the rigid body's state onto the player entity, and leaves the old values while there is
 * no vehicle view.
 */
#include "level/systems/player/PlayerBodySyncSystem.h"

#include "engine/physics/RigidBody.h"
#include "entities/PlayerContext.h"
#include "vehicle/VehicleView.h"

namespace game {

void PlayerBodySyncSystem::Execute() {
    if (!_player.HasVehicleView())
        return;
    engine::RigidBody& body = _player.VehicleView().Instance->BodyRB();
    _player.ReplaceSyncPosition({body.Position(), 0});
    _player.ReplaceVelocity(body.Velocity());
    // Drops full turns but keeps the sign: 370 becomes 10, and -370 becomes -10.
    _player.ReplaceSyncRotation(std::fmod(body.Rotation(), 360.0f));
}

} // namespace game
