#pragma once

#include "engine/data/Fields.h"
#include "road/states/RoadStateType.h"
#include "world/bonuses/BonusType.h"
#include "world/items/ItemType.h"
#include "world/obstacles/ObstacleType.h"

namespace game {

/// The weight of one kind in a stage's random draws.
template <class Kind>
struct GameComplexityChanceData {
    Kind ItemType{};
    float Chance = 0;

    void Load(engine::Fields& fields) {
        fields.Read("ItemType", ItemType);
        fields.Read("Chance", Chance);
    }
};

using GameComplexityRoadChanceData = GameComplexityChanceData<RoadStateType>;
using GameComplexityItemChanceData = GameComplexityChanceData<ItemType>;
using GameComplexityObstacleChanceData = GameComplexityChanceData<ObstacleType>;
using GameComplexityBonusChanceData = GameComplexityChanceData<BonusType>;

} // namespace game
