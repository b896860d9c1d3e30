#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The screens.
ENGINE_ENUM(BaseUIContextType, none, MainMenuContext, GameOverContext, InGameMenuContext, PauseContext,
            VehicleMenuContext, PatientTablet, Header, Store, Reanimation, Tutorial);

} // namespace game
