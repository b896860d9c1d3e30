/*
 * Loads the packs on sale and finds them by product.
 */
#include "services/purchases/PurchaserMobileControllerSettings.h"

#include <algorithm>

#include "engine/data/Fields.h"

namespace game {

// The pointer leads into the vector, so it must not be kept across another Load, which may move or
// replace the rows.
const InappData* PurchaserMobileControllerSettings::FindInapp(InappType inappType) const {
    const auto row = std::ranges::find(InappsDataList, inappType, &InappData::InappType);
    return row == InappsDataList.end() ? nullptr : &*row;
}

void PurchaserMobileControllerSettings::Load(engine::Fields& fields) {
    fields.Read("InappsDataList", InappsDataList);
}

} // namespace game
