/*
 * Publishes counting and claiming signals into a full game and checks how the controller turns
 * them into levels and payments. Count adds to an achievement, Claim pays out one completed level,
 * and the resulting signals, the entity and the player's balance are read back. Thresholds and
 * rewards are taken from the configured rows through Row, so these checks follow the
 * configuration. The last tests cover which game events feed which achievement and how stored
 * progress is fitted at the start.
 */
#include "core/signals/AchievementSignals.h"
#include "core/signals/EconomySignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/text/TextTables.h"
#include "level/GameCountersData.h"
#include "services/ServicesGame.h"
#include "services/achievements/AchievementsController.h"

namespace game {
namespace {

using enum AchievementEventType;

class AchievementsTest : public testing::Test {
protected:
    // Levels start at 1 and the row is dereferenced unchecked, so the level must exist.
    const AchievementData& Row(int level) { return *Achievements.GetStaticAchievementData("PATHOGENS_KILLER", level); }
    const IAchievementEntity& Entity() { return *Achievements.GetAchievement("PATHOGENS_KILLER"); }
    void Count(int count) { Game.Publish(SignalCoreAchievement{PATHOGENS_KILLER, count}); }
    void Claim() { Game.Publish(SignalMenuClickAchievementItem{PATHOGENS_KILLER}); }

    ServicesGame Game;
    AchievementsController& Achievements = Game.Get<AchievementsController>();
};

TEST_F(AchievementsTest, EveryEventHasRisingLevelsWithRewardsAndTexts) {
    for (const AchievementEventType event : engine::EnumValues<AchievementEventType>()) {
        const std::string_view name = engine::EnumName(event);
        SCOPED_TRACE(name);
        EXPECT_GE(Achievements.GetMaxLevel(name), 3);
        for (int level = 1, threshold = 0; level <= Achievements.GetMaxLevel(name); ++level) {
            const AchievementData* row = Achievements.GetStaticAchievementData(name, level);
            ASSERT_TRUE(row);
            // The exchange hands back the previous row's count while storing this one, so each
            // level must need strictly more than the one before, and the first more than 0.
            EXPECT_GT(row->eventCount, std::exchange(threshold, row->eventCount));
            EXPECT_GT(row->tabletsReward + row->panaceaReward, 0);
            EXPECT_TRUE(Game.Get<engine::TextTables>().HasKey(row->lName) &&
                        Game.Get<engine::TextTables>().HasKey(row->lDesc));
        }
    }
}

TEST_F(AchievementsTest, ALevelCompletesOnceAndPaysOnce) {
    const auto& completions = Game.Record<SignalCoreAchievementComplete>();
    const auto& awards = Game.Record<SignalCoreAchievementAward>();
    const int tablets = Game.Player().TabletsCount();

    // One short of the first level: claiming now must neither complete nor pay.
    Count(Row(1).eventCount - 1);
    Claim();
    EXPECT_TRUE(completions.empty() && awards.empty());

    Count(1);
    // One event beyond the threshold: it must not complete the level again, but is kept toward the
    // next.
    Count(1);
    Claim();
    Claim();
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(awards.size(), 1u);
    EXPECT_EQ(Game.Player().TabletsCount(), tablets + Row(1).tabletsReward);
    // Progress is given within the level: (threshold - 1) + 1 + 1 events, less the threshold,
    // leave 1.
    EXPECT_EQ(Entity().GetCurrentProgress(), 1);
    EXPECT_EQ(Entity().GetNextLevelProgress(), Row(2).eventCount - Row(1).eventCount);
    EXPECT_EQ(Entity().GetRewardTablets(), Row(2).tabletsReward);
}

TEST_F(AchievementsTest, AFinishedAchievementNeitherCountsNorPays) {
    const auto& awards = Game.Record<SignalCoreAchievementAward>();
    const auto& updates = Game.Record<SignalCoreAchievementUpdate>();
    const int topLevel = Entity().GetMaxLevel();
    Count(10 * Row(topLevel).eventCount);
    // One claim per level and two to spare, which must pay nothing.
    for (int claim = 0; claim < topLevel + 2; ++claim)
        Claim();
    Count(1);

    EXPECT_TRUE(Entity().IsDone());
    EXPECT_EQ(std::ssize(awards), topLevel);
    EXPECT_EQ(Achievements.GetCompletedAchievementsCount(), topLevel);
    // Recorded from the start, so not even the count that filled all the levels may announce an
    // update.
    EXPECT_TRUE(updates.empty());
}

TEST_F(AchievementsTest, ABestValueKeepsTheLargestCountAndTheClaimableAreListedFirst) {
    const int threshold = Achievements.GetNextLevelProgress("STUNTMAN_FLIP");
    Game.Publish(SignalCoreAchievement{STUNTMAN_FLIP, threshold});
    // Recording starts after the first count, so an update seen here could only come from the
    // smaller one.
    const auto& updates = Game.Record<SignalCoreAchievementUpdate>();
    Game.Publish(SignalCoreAchievement{STUNTMAN_FLIP, threshold - 1});

    EXPECT_EQ(Achievements.GetCurrentProgress("STUNTMAN_FLIP"), threshold);
    EXPECT_TRUE(updates.empty());
    const auto& sorted = Achievements.GetAchievements(true);
    EXPECT_EQ(sorted[0]->GetEventId(), "STUNTMAN_FLIP");
    // Behind the claimable one, a larger panacea reward stands before a smaller one.
    EXPECT_GT(sorted[1]->GetRewardPanacea(), sorted.back()->GetRewardPanacea());
}

TEST_F(AchievementsTest, PurchasesStuntsAndLostLevelsAreCounted) {
    Game.Publish(SignalCoreBuyVehicleSuccess{VehicleType::Gurney, 300, ResourceType::Tablet});
    Game.Publish(SignalCoreBuyVehicleSuccess{VehicleType::Medbox, 4, ResourceType::Panacea});
    Game.Publish(SignalCoreFlasherBuy{.FlashersPacksPrice = 100});
    Game.Publish(SignalGamePlayerSpin{1});
    for (const GameType gameType : {GameType::Endless, GameType::Level}) {
        Game.Get<CoreStateData>().GameType = gameType;
        Game.Get<CoreStateData>().IsPatientDead = true;
        Game.Get<GameCountersData>().CurrentMoveScore = 1200;
        Game.Get<GameCountersData>().SpinsCount = 3;
        Game.Publish(SignalCoreGameOver{});
    }

    std::map<std::string, int> counted;
    for (const PlayerAchievementData& stored : Game.Player().AchievementDataList()) {
        // Untouched achievements are left out, so comparing whole maps also catches a counter that
        // should not have moved.
        if (stored.value != 0)
            counted[stored.eventName] = stored.value;
    }
    // Two vehicles bought; 300 + 100 = 400 tablets spent; 1200 + 1200 = 2400 for the distance. The
    // flips stay at 3, a best value, not 6. The dead patient counts in one of the two modes only,
    // hence 1.
    const std::map<std::string, int> expected{
        {"CAR_PARK", 2},      {"TABLETS_CASHBACK", 400},  {"PANACEA_CASHBACK", 4}, {"STUNT_MASTER_FLIP", 1},
        {"STUNTMAN_FLIP", 3}, {"ELAPSED_DISTANCE", 2400}, {"PATIENTS_KILLER", 1}};
    EXPECT_EQ(counted, expected);
}

// The row of an unknown event is dropped, and level 99 is cut to the top level that CAR_PARK has,
// without an error in the log.
TEST(AchievementsStartTest, StoredProgressIsFittedToTheConfiguredRows) {
    ServicesGame game({.Preferences = {{"AchievementsData", R"([{"level": 2, "eventName": "RETIRED", "value": 5},
                                                                {"level": 99, "eventName": "CAR_PARK", "value": 7}])"}}});
    auto& achievements = game.Get<AchievementsController>();

    EXPECT_EQ(achievements.GetAchievements(false).size(), engine::EnumValues<AchievementEventType>().size());
    EXPECT_EQ(achievements.GetCompletedAchievementsCount(), achievements.GetMaxLevel("CAR_PARK"));
    EXPECT_EQ(game.Engine().Log().ErrorCount(), 0);
}

} // namespace
} // namespace game
