#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "services/purchases/InappType.h"

namespace game {

/// Tells which pack a card of the store sells.
class InappTypeObject final : public engine::Component {
public:
    void Load(engine::Fields& fields) override { fields.Require("InappType", InappType); }

    game::InappType InappType{};
};

} // namespace game
