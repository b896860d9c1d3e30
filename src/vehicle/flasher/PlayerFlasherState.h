#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The roof flasher: intact and off (`Init`), switched on (`TimerActivation`) or broken (`Crashed`).
ENGINE_ENUM(PlayerFlasherState, Init, TimerActivation, Crashed, TimerActivationFinish);

} // namespace game
