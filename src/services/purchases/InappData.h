#pragma once

#include "progress/ResourceType.h"
#include "services/purchases/InappType.h"

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// One currency pack, as configured or as the store reports it.
struct InappData {
    game::InappType InappType{};
    ResourceType RewardResourceType{};
    int RewardCount = 0;
    /// The list price, which analytics reports as the amount of a purchase.
    int RubPrice = 0;
    /// A product of the purchase service's test store.
    bool IsFake = false;
    /// The store's own price, in the player's currency.
    float MobileStorePrice = 0;

    void Load(engine::Fields& fields);
};

} // namespace game
