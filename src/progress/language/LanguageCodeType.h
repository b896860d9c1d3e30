#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The languages of the game. A value's name is the code of its text table and the stored text.
ENGINE_ENUM(LanguageCodeType, None, ru, en);

} // namespace game
