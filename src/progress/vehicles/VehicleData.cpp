/*
 * Fills one catalogue row from data fields that carry the same names as the members they fill.
 */
#include "progress/vehicles/VehicleData.h"

#include "engine/data/Fields.h"

namespace game {

void VehicleData::Load(engine::Fields& fields) {
    fields.Read("name", name);
    fields.Read("VehicleType", VehicleType);
    fields.Read("Price", Price);
    fields.Read("PriceType", PriceType);
    fields.Read("IsRagdoll", IsRagdoll);
}

} // namespace game
