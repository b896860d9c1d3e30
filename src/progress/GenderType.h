#pragma once

#include "engine/base/Enum.h"

namespace game {

/// A patient's gender. Stored by number; the name is part of the patients' text keys.
ENGINE_ENUM(GenderType, Male, Female);

} // namespace game
