#pragma once

#include <vector>

#include "services/purchases/InappData.h"

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// The currency packs on sale, from assets/settings/purchases.json.
struct PurchaserMobileControllerSettings {
    std::vector<InappData> InappsDataList{};

    /// The first row of the product, or null.
    const InappData* FindInapp(InappType inappType) const;

    void Load(engine::Fields& fields);
};

} // namespace game
