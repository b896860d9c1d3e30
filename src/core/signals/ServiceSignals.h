#pragma once

#include <string>

#include "services/advertising/RewardVideoType.h"
#include "services/purchases/InappType.h"
#include "services/rating/RateUsState.h"

namespace game {

/// The purchase service is ready and `InappsData` holds the store's prices.
struct SignalCoreInappsInitialized {};

/// The player wants to buy a currency pack.
struct SignalMenuClickInappItem {
    game::InappType InappType{};
};

struct SignalCorePurchaseSuccessful {
    game::InappType InappType{};
    /// The proof of the purchase; never logged.
    std::string Receipt{};
};

/// The player wants to watch a rewarded video.
struct SignalMenuClickRewardVideo {
    game::RewardVideoType RewardVideoType{};
};

struct SignalCoreRewardedVideoFinished {
    /// The video was watched to its end.
    bool IsSuccess = false;
    game::RewardVideoType RewardVideoType{};
};

/// The player answered the rate-us dialog.
struct SignalCoreClickRateUs {
    RateUsState State{};
};

} // namespace game
