#pragma once

#include <string>

namespace game {

/// A request to buy a product.
struct Purchasable {
    /// The product's identifier at the store.
    std::string itemId;
    std::string displayName;
    int realPrice = 0;
};

} // namespace game
