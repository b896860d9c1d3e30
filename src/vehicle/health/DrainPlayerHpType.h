#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The causes of a health drain. `None` only announces that every drain has been cleared.
ENGINE_ENUM(DrainPlayerHpType, Damage, CriticalHp, MoveWarning, Death, None);

} // namespace game
