#pragma once

#include <vector>

#include "engine/data/DataNode.h"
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
};

using GameComplexityRoadChanceData = GameComplexityChanceData<RoadStateType>;
using GameComplexityItemChanceData = GameComplexityChanceData<ItemType>;
using GameComplexityObstacleChanceData = GameComplexityChanceData<ObstacleType>;
using GameComplexityBonusChanceData = GameComplexityChanceData<BonusType>;

/// In data a list of chances is a map, so no kind can come twice: `{"Normal": 0.7, "Gap": 0.3}`.
template <class Kind>
void ReadValue(const engine::DataNode& node, std::vector<GameComplexityChanceData<Kind>>& chances) {
    chances.clear();
    for (const engine::DataNode& entry : node.Entries()) {
        const auto kind = static_cast<Kind>(engine::ReadEnum(entry, engine::EnumTable::Of<Kind>(), entry.Key()));
        const auto chance = entry.As<float>();
        if (chance < 0 || chance > 1)
            entry.Fail("expected a chance from 0 to 1");
        chances.push_back({kind, chance});
    }
}

} // namespace game
