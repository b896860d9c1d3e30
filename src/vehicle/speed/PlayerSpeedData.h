#pragma once

namespace game {

/// What the vehicle's drive aims at. Written only by `PlayerSpeedController`.
struct PlayerSpeedData {
    float Speed = 0;
    float SpeedAcceleration = 0;
};

} // namespace game
