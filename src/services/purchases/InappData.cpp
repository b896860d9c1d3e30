/*
 * Fills a pack from configuration fields whose keys match the member names, so a key changed here
 * must change in the data too.
 */
#include "services/purchases/InappData.h"

#include "engine/data/Fields.h"

namespace game {

void InappData::Load(engine::Fields& fields) {
    fields.Read("InappType", InappType);
    fields.Read("RewardResourceType", RewardResourceType);
    fields.Read("RewardCount", RewardCount);
    fields.Read("RubPrice", RubPrice);
    fields.Read("IsFake", IsFake);
    fields.Read("MobileStorePrice", MobileStorePrice);
}

} // namespace game
