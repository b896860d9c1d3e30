/*
 * Draws what road stages place and checks the rules of chance, first on hand-made data and then on
 * the shipped settings. The fixture supplies a seeded random source and a silent log, whose error
 * count tells whether a stage found its chances faulty. The last test runs a full game instead and
 * follows the change from tutorial stages to those of the run itself.
 */
#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/base/Random.h"
#include "engine/signals/SignalBus.h"
#include "level/GameControllerSettings.h"
#include "level/stages/GameComplexityStateData.h"
#include "level/tutorial/TutorialData.h"
#include "support/TestGame.h"

namespace game {
namespace {

using Spawn = SpawnEntityType;

class StageDrawTest : public testing::Test {
protected:
    /// What the stage places over a long way.
    std::vector<Spawn> Placed(const GameComplexityData& data, float hp) {
        // Each call builds a new stage but draws on from the shared random source, so two calls do
        // not see the same sequence.
        GameComplexityState stage(data, 0, _random, _log);
        std::vector<Spawn> placed;
        for (int metre = 1; metre <= 1000; ++metre) {
            if (IsDueAt(metre, data.PlacedEntitySpawnRate))
                placed.push_back(stage.SpawnPlacedEntity(metre, hp, true));
            // The results of these two draws are dropped. They are made so that faults in the
            // flying and road chances also reach the log.
            stage.SpawnFlyingEntity();
            stage.GetNextRoadType();
        }
        return placed;
    }

    // A fixed seed makes the counts below repeatable.
    engine::Random _random{1};
    engine::Log _log{[](engine::LogLevel, std::string_view) {}};
};

TEST_F(StageDrawTest, MedicineComesOnlyToTheSickAndNeverTwiceInARow) {
    const GameComplexityData data{.RoadChancesList = {{RoadStateType::Normal, 1}},
                                  .PlacedEntitySpawnRate = -1,
                                  .ItemChancesList = {{ItemType::Tablet, 0.5f}}};
    const auto isMedicine = [](Spawn type) { return type == Spawn::ItemMedicine || type == Spawn::ItemMedicineBox; };
    EXPECT_EQ(std::ranges::count_if(Placed(data, 0.95f), isMedicine), 0);
    const auto placed = Placed(data, 0.2f);
    EXPECT_GT(std::ranges::count_if(placed, isMedicine), 100);
    // The search returns the end when no two neighbours are both medicine.
    EXPECT_EQ(std::ranges::adjacent_find(placed, [&](Spawn a, Spawn b) { return isMedicine(a) && isMedicine(b); }),
              placed.end());
    EXPECT_EQ(_log.ErrorCount(), 0);
}

TEST_F(StageDrawTest, BadChancesAreLogged) {
    const GameComplexityData data{
        .RoadChancesList = {{RoadStateType::Gap, 0.5f}},
        .ObstaclesFlyingChancesList = {{ObstacleType::Hammer, 1.2f}, {ObstacleType::Enema, 0.1f}}};
    // The outcome is fixed despite the faulty sums: 1.2 covers the whole range before the second
    // obstacle gets a turn, and Gap is the only road listed even though its chance is just 0.5.
    GameComplexityState stage(data, 0, _random, _log);
    EXPECT_EQ(stage.SpawnFlyingEntity(), Spawn::ObstacleHammer);
    EXPECT_EQ(stage.GetNextRoadType(), RoadStateType::Gap);
    EXPECT_EQ(_log.ErrorCount(), 3);
}

TEST_F(StageDrawTest, ShippedStagesDrawCleanlyAndOnlyLevelsBringDiseases) {
    // Only the settings come from this game; the draws still use the random source and log of the
    // fixture.
    TestGame game;
    const auto& settings = game.Get<GameControllerSettings>();
    for (const LevelData& level : settings.LevelsDataList) {
        for (const GameComplexityData& stage : level.ComplexityDatasList)
            EXPECT_GT(std::ranges::count(Placed(stage, 0.5f), Spawn::Disease), 5) << level.name;
    }
    for (const GameComplexityData& stage : settings.EndlessComplexityDataList)
        EXPECT_EQ(std::ranges::count(Placed(stage, 0.5f), Spawn::Disease), 0);
    EXPECT_EQ(_log.ErrorCount(), 0);
}

TEST(StagesTest, TheTutorialLeadsOnToTheRunsOwnStagesClampedToTheirLast) {
    TestGame game;
    auto& settings = game.Get<GameControllerSettings>();
    // Replaced before the run starts. One stage ending at 10 metres is enough to push the run past
    // the end of its list.
    settings.EndlessComplexityDataList = {{.BasePlayerSpeed = 5, .ComplexityDistanceEnd = 10}};
    auto& bus = game.Get<engine::SignalBus>();
    auto& step = game.Get<TutorialData>().CurrentStepType;
    // A reference to the holder, so the checks below see whichever stage is current at that
    // moment.
    const auto& stage = game.Get<GameComplexityStateData>().ComplexityState;
    const auto reach = [&](int metre) { bus.Publish(SignalCoreUpdateScore{metre, metre, true}); };

    step = TutorialStepType::RoadDrag;
    bus.Publish(SignalMenuClickPlay{.GameType = GameType::Endless});
    reach(29);
    // At 29 metres the first stage still holds while the road lesson is unfinished.
    EXPECT_EQ(stage->Index(), 0);
    step = TutorialStepType::FirstDisease;
    for (const int metre : {101, 103, 107})
        reach(metre);
    // The index has gone past the tutorial, and the speed of 5 shows that the single stage set
    // above is in force and stays so at 107 metres.
    EXPECT_EQ(stage->Index(), 2);
    EXPECT_EQ(stage->GetBaseMoveSpeed(), 5);
}

} // namespace
} // namespace game
