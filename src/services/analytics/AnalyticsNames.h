#pragma once

#include "engine/base/Enum.h"

// The names of these values are what the analytics services receive: renaming one splits its statistics.

namespace game {

/// The name of a design event.
ENGINE_ENUM(AnalyticsEventName, Undifined, Tutorial_v1, GameState_v1, OpenSocialNetworkGroup_v1, BuyVehicle_v1,
            UserCuriosity_v1, Reanimation_v1, Advertisement_v1, Leaderboard_v1);

/// What a resource was earned by or spent on.
ENGINE_ENUM(AnalyticsItemType, notdefined, purchaseInGame, gameOverResult, completeLevel, vehicle, flasherShop,
            reanimate, awardAchievement, rewardedVideo, gameplay);

ENGINE_ENUM(AnalyticsResoucesCurrency, notdefined, tablet, panacea, flasher);

/// What a purchased pack holds.
ENGINE_ENUM(AnalyticsBusinesItemType, notdefined, tablet, panacea);

} // namespace game
