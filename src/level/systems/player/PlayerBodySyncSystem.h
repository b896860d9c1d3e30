#pragma once

#include "engine/ecs/System.h"

namespace game {

class PlayerEntity;

/// Copies the pose and velocity of the vehicle's body into the player entity, for whatever follows the vehicle.
class PlayerBodySyncSystem final : public engine::System {
public:
    explicit PlayerBodySyncSystem(PlayerEntity& player) : _player(player) {}

    void Execute() override;

private:
    PlayerEntity& _player;
};

} // namespace game
