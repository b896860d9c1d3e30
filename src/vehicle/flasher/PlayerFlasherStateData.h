#pragma once

#include "vehicle/flasher/PlayerFlasherState.h"

namespace game {

/// The state of the roof flasher. Written only by `PlayerFlasherStateController`.
struct PlayerFlasherStateData {
    PlayerFlasherState FlasherState = PlayerFlasherState::Init;

    bool IsFlasherActive() const { return FlasherState == PlayerFlasherState::TimerActivation; }
    bool IsFlasherCrashed() const { return FlasherState == PlayerFlasherState::Crashed; }
};

} // namespace game
