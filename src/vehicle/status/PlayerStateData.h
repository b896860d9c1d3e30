#pragma once

#include "vehicle/status/PlayerState.h"

namespace game {

/// Whether the vehicle is driven, and how it touched the road in the last physics step of `Play`.
struct PlayerStateData {
    game::PlayerState PlayerState = game::PlayerState::Init;
    bool IsAnyCollideRoad = false;
    bool IsAllWheelsCollideRoad = false;
};

} // namespace game
