#pragma once

#include <vector>

#include "services/purchases/InappData.h"

namespace game {

/// The products as the store reports them.
struct InappsData {
    /// Empty until the purchase service is ready. A row has only `InappType`, `MobileStorePrice` and `IsFake` set.
    std::vector<InappData> InappsDataList;
};

} // namespace game
