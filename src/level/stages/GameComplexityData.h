#pragma once

#include <string>
#include <vector>

#include "level/stages/GameComplexityChanceData.h"

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// One difficulty stage of a run: how fast it goes and what it meets.
struct GameComplexityData {
    /// A label for whoever edits the settings.
    std::string name{};
    float BasePlayerSpeed = 0;
    /// The price of a run's first revive.
    int ReanimationTabletsPrice = 0;
    /// The metre at which the next stage begins.
    int ComplexityDistanceEnd = 0;
    /// The weights of the next road state; they sum to 1.
    std::vector<GameComplexityRoadChanceData> RoadChancesList{};
    /// Metres between two draws of a placed entity; 0 for only one early draw, -1 for every metre.
    int PlacedEntitySpawnRate = 0;
    /// A disease is forced at every multiple of this many metres; 0 for never, -1 for every draw.
    int DiseaseForcedSpawnRate = 0;
    /// The probability that a hit disease drops panaceas rather than tablets.
    float PanaceaChance = 0;
    /// The panaceas that it then drops.
    int PanaceaCount = 0;
    std::vector<GameComplexityItemChanceData> ItemChancesList{};
    std::vector<GameComplexityObstacleChanceData> ObstaclesPlacedChancesList{};
    std::vector<GameComplexityObstacleChanceData> ObstaclesFlyingChancesList{};
    std::vector<GameComplexityBonusChanceData> BonusChancesList{};
    /// A factor of the random height of new road points.
    float RoadRandomizeMagnitudeStrength = 0;

    void Load(engine::Fields& fields);
};

} // namespace game
