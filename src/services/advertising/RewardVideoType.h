#pragma once

#include "engine/base/Enum.h"

namespace game {

/// What a rewarded video is watched for: a revive, the store's free tablets, or the run's tablets once more.
ENGINE_ENUM(RewardVideoType, Reanimation, StoreRewardedVideo, GameOverDoubleTablets);

} // namespace game
