#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The missions of a level run. The name is part of the mission's text key.
ENGINE_ENUM(MissionType, Complete_Level);

} // namespace game
