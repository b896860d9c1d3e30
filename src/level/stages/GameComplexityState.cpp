/*
 * Draws what a run meets next, by weighted chance, from the lists of one difficulty stage. Entity
 * draws fill a shared scratch list, top it up with `Nothing` so that the weights reach 1, and pick
 * from it. For placed entities, medicine takes its share first according to health, a forced
 * disease bypasses the draw, and the last drawn result is remembered to make repeats rare. Road
 * states are drawn straight from their own list.
 */
#include "level/stages/GameComplexityState.h"

#include <numeric>

#include "core/utils/LogsLogger.h"
#include "engine/base/Random.h"

namespace game {
namespace {

using Spawn = SpawnEntityType;

// The probability that the same draw twice in a row is kept.
constexpr float RepeatChance = 0.1f;
constexpr float SumTolerance = 0.001f;

/// The ranges from which the weights of medicine are drawn while the health is at least `MinHp`.
struct MedicineBracket {
    float MinHp;
    float MinMedicine, MaxMedicine;
    float MinBox, MaxBox;
};

// Must stay in falling order of health, since the first match wins, and end with 0 so that a match
// exists. A health of 0.45 takes the 0.4 row: medicine 0.05 to 0.08, box 0.01 to 0.02.
constexpr MedicineBracket MedicineBrackets[] = {
    {0.9f, 0, 0, 0, 0},
    {0.8f, 0.01f, 0.01f, 0, 0},
    {0.7f, 0.03f, 0.05f, 0, 0},
    {0.5f, 0.03f, 0.05f, 0.01f, 0.02f},
    {0.4f, 0.05f, 0.08f, 0.01f, 0.02f},
    {0.3f, 0.05f, 0.08f, 0.03f, 0.05f},
    {0, 0.1f, 0.15f, 0.03f, 0.05f},
};

/// What the rows of one chance list become. A row that becomes `Nothing` is ignored; one not listed is an error.
template <class Kind, std::size_t Count>
struct SpawnTable {
    std::string_view Method;
    std::string_view RowName;
    std::pair<Kind, Spawn> Entities[Count];
};

// Medicine kinds map to `Nothing` because AddMedicine weights them by health; leaving them out
// would log an error.
constexpr SpawnTable<ItemType, 4> Items{"SpawnPlacedEntity",
                                        "item",
                                        {{ItemType::Tablet, Spawn::ItemTablets},
                                         {ItemType::Disease, Spawn::Disease},
                                         {ItemType::Medicine, Spawn::Nothing},
                                         {ItemType::MedicineBox, Spawn::Nothing}}};
constexpr SpawnTable<ObstacleType, 3> PlacedObstacles{
    "SpawnPlacedEntity",
    "placed obstacle",
    {{ObstacleType::Enema, Spawn::ObstacleEnema},
     {ObstacleType::LaserScopes, Spawn::ObstacleLaserScopes},
     {ObstacleType::SpinLaserScopes, Spawn::ObstacleSpinLaserScopes}}};
constexpr SpawnTable<BonusType, 1> Bonuses{
    "SpawnPlacedEntity", "placed bonus", {{BonusType::ItemsMagnet, Spawn::BonusItemsMagnet}}};
constexpr SpawnTable<ObstacleType, 4> FlyingObstacles{"SpawnFlyingEntity",
                                                      "flying obstacle",
                                                      {{ObstacleType::Syringe, Spawn::ObstacleSyringe},
                                                       {ObstacleType::Scalpels, Spawn::ObstacleScalpels},
                                                       {ObstacleType::SingleScalpel, Spawn::ObstacleSingleScalpel},
                                                       {ObstacleType::Hammer, Spawn::ObstacleHammer}}};

template <class Kind>
float Sum(const std::vector<GameComplexityChanceData<Kind>>& rows) {
    return std::accumulate(rows.begin(), rows.end(), 0.0f, [](float sum, auto row) { return sum + row.Chance; });
}

bool IsWhole(float sum) {
    return std::abs(sum - 1) <= SumTolerance;
}

template <class Kind>
Kind Draw(const std::vector<GameComplexityChanceData<Kind>>& rows, Kind whenEmpty, engine::Random& random) {
    // Scales to the sum, so the weights need not reach 1: with rows of 0.2 and 0.3 and a random
    // 0.8, the rest is 0.4, which passes the first row and, now 0.2, picks the second.
    float rest = Sum(rows) * random.Value();
    for (const auto& row : rows) {
        if (rest < row.Chance)
            return row.ItemType;
        rest -= row.Chance;
    }
    // Reached with an empty list, with weights that are all 0, or when rounding leaves a small
    // rest.
    return rows.empty() ? whenEmpty : rows.back().ItemType;
}

} // namespace

SpawnEntityType GameComplexityState::SpawnPlacedEntity(int moveScore, float hpValue,
                                                       bool isExcludeSpawnSameEntityTwice) {
    // A forced disease isn't remembered, so the next repeat test still compares with the draw
    // before it.
    if (IsDiseaseForced(moveScore))
        return Spawn::Disease;

    _spawnEntitiesDict.clear();
    AddMedicine(hpValue);
    // Must be taken before other rows are added: medicine of 0.08 and a box of 0.02 leave 0.9, and
    // an item of 0.5 then weighs 0.45.
    const float share = 1 - Sum(_spawnEntitiesDict);
    AddRows(_complexityData.ItemChancesList, Items, share);
    AddRows(_complexityData.ObstaclesPlacedChancesList, PlacedObstacles, share);
    AddRows(_complexityData.BonusChancesList, Bonuses, share);

    Spawn drawn = FillAndDraw();
    // `Nothing` counts as a repeat too. The redraw keeps proportions: remaining weights of 0.3 and
    // 0.1 win 3 and 1 times in 4.
    if (isExcludeSpawnSameEntityTwice && drawn == _lastSpawnPlacedEntityType && _random.Value() >= RepeatChance) {
        // Rows without weight go too, or one of them would be drawn when nothing else is left.
        std::erase_if(_spawnEntitiesDict, [drawn](auto row) { return row.ItemType == drawn || row.Chance <= 0; });
        drawn = Draw(_spawnEntitiesDict, Spawn::Nothing, _random);
    }
    return _lastSpawnPlacedEntityType = drawn;
}

// Clears the same scratch list but leaves the last placed type alone, so flying obstacles may
// repeat freely.
SpawnEntityType GameComplexityState::SpawnFlyingEntity() {
    _spawnEntitiesDict.clear();
    AddRows(_complexityData.ObstaclesFlyingChancesList, FlyingObstacles, 1);
    return FillAndDraw();
}

RoadStateType GameComplexityState::GetNextRoadType() const {
    // A wrong sum is logged, yet the draw goes ahead because it scales by the sum.
    if (const float sum = Sum(_complexityData.RoadChancesList); !IsWhole(sum))
        _log.Error("GameComplexityState->SpawnRoad. Error: allChances not equals 1. allChances: {:g}", sum);
    return Draw(_complexityData.RoadChancesList, RoadStateType::Normal, _random);
}

bool GameComplexityState::IsDiseaseForced(int moveScore) const {
    // The item list must contain a disease row, though its weight may be 0.
    return IsDueAt(moveScore, _complexityData.DiseaseForcedSpawnRate) &&
           std::ranges::count(_complexityData.ItemChancesList, ItemType::Disease,
                              &GameComplexityItemChanceData::ItemType) > 0;
}

void GameComplexityState::AddMedicine(float hpValue) {
    // No medicine is offered right after medicine, which leaves the full share to the other rows.
    if (_lastSpawnPlacedEntityType == Spawn::ItemMedicine || _lastSpawnPlacedEntityType == Spawn::ItemMedicineBox)
        return;
    // Negative health is raised to 0, so the last bracket matches and the dereference below is
    // valid.
    const auto applies = [hp = std::max(hpValue, 0.0f)](const MedicineBracket& row) { return hp >= row.MinHp; };
    const MedicineBracket& bracket = *std::ranges::find_if(MedicineBrackets, applies);
    if (bracket.MaxMedicine > 0)
        _spawnEntitiesDict.push_back({Spawn::ItemMedicine, _random.Range(bracket.MinMedicine, bracket.MaxMedicine)});
    if (bracket.MaxBox > 0)
        _spawnEntitiesDict.push_back({Spawn::ItemMedicineBox, _random.Range(bracket.MinBox, bracket.MaxBox)});
}

template <class Kind, class Table>
void GameComplexityState::AddRows(const std::vector<GameComplexityChanceData<Kind>>& rows, const Table& table,
                                  float share) {
    for (const auto& row : rows) {
        // The weight of an unknown or ignored row is not added, so FillAndDraw can give it to
        // `Nothing`.
        const auto entity = std::ranges::find(table.Entities, row.ItemType, &std::pair<Kind, Spawn>::first);
        if (entity == std::end(table.Entities))
            _log.Error("GameComplexityState->{}. Error: not found case for {} type {}", table.Method, table.RowName,
                       row.ItemType);
        else if (entity->second != Spawn::Nothing)
            _spawnEntitiesDict.push_back({entity->second, row.Chance * share});
    }
}

SpawnEntityType GameComplexityState::FillAndDraw() {
    const float sum = Sum(_spawnEntitiesDict);
    // Weights of 0.7 in total leave 0.3 for `Nothing`; a sum above 1 by more than the tolerance is
    // logged and still drawn in proportion.
    if (sum < 1)
        _spawnEntitiesDict.push_back({Spawn::Nothing, 1 - sum});
    else if (!IsWhole(sum))
        LogsLogger(_log).LogError(*this, fmt::format("Spawn. Error: allChances not equals 1. allChances: {:g}", sum));
    return Draw(_spawnEntitiesDict, Spawn::Nothing, _random);
}

} // namespace game
