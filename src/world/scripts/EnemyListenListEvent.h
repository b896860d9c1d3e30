#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace game {

/// Holds a list of areas for whoever looks; it does nothing by itself.
class EnemyListenListEvent final : public engine::Component {
public:
    struct Bounds {
        void Load(engine::Fields& fields) {
            fields.Read("Center", Center);
            fields.Read("Size", Size);
        }

        engine::Vec3 Center{0};
        engine::Vec3 Size{0};
    };

    std::vector<Bounds> ListOfTarget;

    void Load(engine::Fields& fields) override { fields.Read("listOfTarget", ListOfTarget); }
};

} // namespace game
