#pragma once

#include "level/stages/GameComplexityData.h"

namespace game {

/// A difficulty stage in use: its row of the settings and its place in the run's list of stages.
class GameComplexityState final {
public:
    GameComplexityState(const GameComplexityData& complexityData, int index)
        : _complexityData(complexityData), _index(index) {}

    /// 0 for a run's first stage.
    int Index() const { return _index; }
    /// Metres.
    int EndDistance() const { return _complexityData.ComplexityDistanceEnd; }
    float PanaceaChance() const { return _complexityData.PanaceaChance; }
    int PanaceaCount() const { return _complexityData.PanaceaCount; }
    int ReanimationTabletsPrice() const { return _complexityData.ReanimationTabletsPrice; }
    float RoadRandomizeMagnitudeStrength() const { return _complexityData.RoadRandomizeMagnitudeStrength; }
    int GetPlacedEntitySpawnRate() const { return _complexityData.PlacedEntitySpawnRate; }
    float GetBaseMoveSpeed() const { return _complexityData.BasePlayerSpeed; }

private:
    const GameComplexityData& _complexityData;
    int _index;
};

} // namespace game
