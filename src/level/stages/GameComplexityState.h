#pragma once

#include "level/spawn/SpawnEntityType.h"
#include "level/stages/GameComplexityData.h"

namespace engine {
class Log;
class Random;
} // namespace engine

namespace game {

/// A difficulty stage in use: its row of the settings, and the random draws that decide what the run meets.
class GameComplexityState final {
public:
    GameComplexityState(const GameComplexityData& complexityData, int index, engine::Random& random, engine::Log& log)
        : _complexityData(complexityData), _index(index), _random(random), _log(log) {}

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

    /// What to place at this metre. Medicine grows likelier as the health falls, but never follows medicine; with the
    /// flag, any other repeat survives only one time in ten.
    SpawnEntityType SpawnPlacedEntity(int moveScore, float hpValue, bool isExcludeSpawnSameEntityTwice);
    /// What flies in during this second.
    SpawnEntityType SpawnFlyingEntity();
    RoadStateType GetNextRoadType() const;

private:
    bool IsDiseaseForced(int moveScore) const;
    void AddMedicine(float hpValue);
    template <class Kind, class Table>
    void AddRows(const std::vector<GameComplexityChanceData<Kind>>& rows, const Table& table, float share);
    /// Gives `Nothing` whatever the weights lack of 1, and draws.
    SpawnEntityType FillAndDraw();

    const GameComplexityData& _complexityData;
    int _index;
    engine::Random& _random;
    engine::Log& _log;
    /// The weights of one draw, in the order of adding; kept only for its memory.
    std::vector<GameComplexityChanceData<SpawnEntityType>> _spawnEntitiesDict;
    SpawnEntityType _lastSpawnPlacedEntityType = SpawnEntityType::Nothing;
};

/// Whether something that happens every `rate` metres happens at this one. A rate of 0 is never, -1 always.
constexpr bool IsDueAt(int metre, int rate) {
    return rate != 0 && metre % rate == 0;
}

} // namespace game
