#pragma once

#include "engine/base/Enum.h"

namespace game {

/// What achievements count. The settings and the stored progress refer to an event by its name.
ENGINE_ENUM(AchievementEventType, PATIENTS_KILLER, FLASHERS_BREAKER, HAMMER_DEACTIVATOR, TABLETS_WHILE_FLY,
            FLASHER_SAVE_HAMMER, TABLETS_CASHBACK, PANACEA_CASHBACK, DISEASE_DOUBLE_IMPACT, AID_KIT_WHILE_FLY,
            ELAPSED_DISTANCE, CAR_PARK, PATHOGENS_KILLER, STUNTMAN_FLIP, STUNT_MASTER_FLIP);

} // namespace game
