/*
 * Reads gravity, solver iterations and the collision table from data, turning layer names into one
 * bit mask per layer.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"

namespace engine {

void PhysicsSettings::Load(Fields& fields) {
    fields.Read("Gravity", Gravity);
    fields.Read("VelocityIterations", VelocityIterations);
    fields.Read("PositionIterations", PositionIterations);

    const Layers& layers = fields.Node().GetEngine().Layers();
    const auto table = fields.Take("Collisions");
    if (!table)
        return;
    for (const DataNode& row : table->Entries()) {
        const int layer = layers.IndexOf(row.Key());
        for (const DataNode& name : row.Items()) {
            const int other = layers.IndexOf(name);
            // The filter looks at one fixture's mask only, so both get the bit; naming a pair
            // twice changes nothing.
            Collisions[layer] = Collisions[layer] | LayerMask::Of(other);
            Collisions[other] = Collisions[other] | LayerMask::Of(layer);
        }
    }
}

} // namespace engine
