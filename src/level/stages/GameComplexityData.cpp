/*
 * Fills a difficulty stage from settings data, one key per member. The key strings are the
 * contract with that data, so renaming a member must leave its key alone.
 */
#include "level/stages/GameComplexityData.h"

#include "engine/data/Fields.h"

namespace game {

void GameComplexityData::Load(engine::Fields& fields) {
    fields.Read("name", name);
    fields.Read("BasePlayerSpeed", BasePlayerSpeed);
    fields.Read("ReanimationTabletsPrice", ReanimationTabletsPrice);
    fields.Read("ComplexityDistanceEnd", ComplexityDistanceEnd);
    // Chance lists are read as maps from kind to weight; a weight outside 0 to 1 is rejected.
    fields.Read("RoadChancesList", RoadChancesList);
    fields.Read("PlacedEntitySpawnRate", PlacedEntitySpawnRate);
    fields.Read("DiseaseForcedSpawnRate", DiseaseForcedSpawnRate);
    fields.Read("PanaceaChance", PanaceaChance);
    fields.Read("PanaceaCount", PanaceaCount);
    fields.Read("ItemChancesList", ItemChancesList);
    fields.Read("ObstaclesPlacedChancesList", ObstaclesPlacedChancesList);
    fields.Read("ObstaclesFlyingChancesList", ObstaclesFlyingChancesList);
    fields.Read("BonusChancesList", BonusChancesList);
    fields.Read("RoadRandomizeMagnitudeStrength", RoadRandomizeMagnitudeStrength);
}

} // namespace game
