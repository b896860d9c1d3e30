#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The modal windows.
ENGINE_ENUM(ModaleUIContextType, PlayerProfile, Settings, VehicleBuy, FlasherBuy, FlashersGift, SuccessfulPurchase,
            Achievements, ResourceReward);

} // namespace game
