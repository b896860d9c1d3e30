/*
 * Checks that tablets and panaceas already collected, but still flying to the counter, reach the
 * player's balance however the run ends or is interrupted. Each test puts rewards on their way
 * through the pools, then moves through the screens with short scripts. It compares PlayerData
 * balances from before and after with the run's counters or with the text on the result cards. The
 * tests that quit the game open one data directory with two successive TestRun objects, so that
 * the second reads what the first left there.
 */
#include "engine/data/TemporaryDirectory.h"
#include "engine/scene/Transform.h"
#include "level/GameCountersData.h"
#include "level/camera/MainCameraView.h"
#include "level/pools/PoolController.h"
#include "level/progression/GameLevelController.h"
#include "progress/PlayerData.h"
#include "screens/patient/PatientTabletUIContext.h"
#include "screens/results/GameOverUIContext.h"
#include "support/TestRun.h"
#include "world/items/ItemPanaceaView.h"
#include "world/items/ItemTabletView.h"
#include "world/items/ItemTabletsTemplateView.h"

namespace game {
namespace {

constexpr int Tablets = 4;
constexpr int Panaceas = 2;

/// Collects, in the middle of the screen, tablets and panaceas that are still on their way to the counter when it
/// returns.
void CollectInFlight(TestRun& run) {
    // Only the camera's x and y are wanted: its own z is replaced by 0, the depth the items are
    // spawned at.
    engine::Vec3 at = run.Get<MainCameraView>().Transform().Position();
    at.z = 0;
    for (int tablet = 0; tablet < Tablets; ++tablet)
        run.Get<ItemTabletView::Pool>().SpawnCollected(at, true, {});
    // A panacea is spawned lying free and collected at once by a direct Impact, whereas the
    // tablets above are spawned as collected already.
    for (int panacea = 0; panacea < Panaceas; ++panacea)
        run.Get<ItemPanaceaView::Pool>().Spawn(at).Impact({});
}

// Holds plain copies of the counts, so a snapshot taken before an event does not follow later
// credits.
struct Balances {
    int TabletsCount;
    int PanaceasCount;
};

Balances Of(const PlayerData& player) {
    return {player.TabletsCount(), player.PanaceasCount()};
}

TEST(CollectedItemsTest, WhatIsInFlightIsCreditedAtARevive) {
    TestRun run;
    // A revive is paid for in tablets, so the balance must cover its price before the offer is
    // clicked.
    run.Get<PlayerData>().CreditTablets(1000);
    run.Start(GameType::Endless);
    run.Get<PlayerData>().SetHp(0);
    ASSERT_TRUE(run.Run("until 2 screen == Reanimation\nwait 1"));
    const Balances before = Of(run.Get<PlayerData>());
    // In the slow motion of the offer they are far from the counter yet.
    CollectInFlight(run);
    ASSERT_TRUE(run.Run("click OnClickReanimate\nuntil 2 state == Play"));

    // The balance after is before + 4 - price, so this gives the exact price only if all four
    // tablets arrived. With three credited the result would be one too high.
    const int price = before.TabletsCount + Tablets - run.Get<PlayerData>().TabletsCount();
    EXPECT_EQ(price, run.Get<PlayerData>().CurrentReanimationTabletsPrice()) << "every tablet is credited";
    EXPECT_EQ(run.Get<PlayerData>().PanaceasCount(), before.PanaceasCount + Panaceas);
}

TEST(CollectedItemsTest, WhatIsInFlightWhenTheGameQuitsIsCreditedAtTheNextStart) {
    const engine::TemporaryDirectory directory;
    // Declared outside the block because it has to outlive the first run, which is destroyed at
    // the closing brace.
    Balances before{};
    {
        TestRun run({.DataDirectory = directory.Path()});
        run.Start(GameType::Endless);
        // Paused, the items hang in the air and the vehicle collects nothing more.
        ASSERT_TRUE(run.Run("back\nwait 0.5"));
        before = Of(run.Get<PlayerData>());
        CollectInFlight(run);
        ASSERT_TRUE(run.Run("wait 0.5"));
    }
    // Created only after the first run is gone, on the same directory. No run is started here: the
    // credit must be in the balance as soon as the game is up.
    TestRun restarted({.DataDirectory = directory.Path()});
    EXPECT_EQ(restarted.Get<PlayerData>().TabletsCount(), before.TabletsCount + Tablets);
    EXPECT_EQ(restarted.Get<PlayerData>().PanaceasCount(), before.PanaceasCount + Panaceas);
}

TEST(CollectedItemsTest, APathogensRewardStillToPopUpIsCreditedWhenTheRunIsLeftOrTheGameQuits) {
    // The first script leaves the run through the main menu. The second does nothing, so there it
    // is the destruction of the TestRun that ends the game.
    for (const std::string_view leaving : {"click OnClickMainMenu\nwait 1", "wait 0"}) {
        SCOPED_TRACE(leaving);
        const engine::TemporaryDirectory directory;
        int before = 0;
        {
            TestRun run({.DataDirectory = directory.Path()});
            run.Start(GameType::Endless);
            ASSERT_TRUE(run.Run("back\nwait 0.5"));
            before = run.Get<PlayerData>().TabletsCount();
            // The pause holds the burst back before a single tablet pops up.
            run.Get<PoolController>().SpawnTablets(run.Get<MainCameraView>().Transform().Position(), Tablets, 1);
            ASSERT_TRUE(run.Run(std::string(leaving)));
        }
        // The temporary TestRun lives until the end of this statement, so it is closed before the
        // directory is removed.
        EXPECT_EQ(TestRun({.DataDirectory = directory.Path()}).Get<PlayerData>().TabletsCount(), before + Tablets);
    }
}

TEST(CollectedItemsTest, TheResultsShowWhatIsCreditedAndTheDoublingPaysAsMuchAgain) {
    TestRun run;
    run.Start(GameType::Endless);
    run.Get<PlayerData>().SetHp(0);
    ASSERT_TRUE(run.Run("wait 0.1"));
    // Collected in the slow motion, they fly for seconds.
    CollectInFlight(run);
    ASSERT_TRUE(run.Run("until 2 screen == Reanimation\nwait 0.5"));
    // Taking the run's count off the balance gives the balance from before the run. It does not
    // matter how many of the flying items have landed by now, as long as both numbers rise
    // together: 50 with a count of 4 and 48 with a count of 2 both give 46.
    const int start = run.Get<PlayerData>().TabletsCount() - run.Get<GameCountersData>().CurrentTabletsCount;
    ASSERT_TRUE(run.Run("click OnClickSkip\nclick OnClickSkip\nuntil 3 screen == GameOverContext"));

    const int collected = run.Get<GameCountersData>().CurrentTabletsCount;
    const auto& card = run.Get<GameOverUIContext>();
    EXPECT_EQ(card.TextTabletsCount.Get(), "+" + std::to_string(collected));
    EXPECT_EQ(card.TextRewardedVideoTabletsCount.Get(), "+" + std::to_string(collected));
    ASSERT_TRUE(run.Run("wait 3\nclick OnClickRewardedVideo\nwait 8"));
    EXPECT_EQ(run.Get<GameCountersData>().CurrentTabletsCount, collected) << "nothing arrived after the card";
    // The doubling shows on the card and in the balance but not in the run's counter. With 6
    // collected, the card goes from "+6" to "+12" and the balance to start + 12, while the counter
    // stays at 6.
    EXPECT_EQ(card.TextTabletsCount.Get(), "+" + std::to_string(2 * collected));
    EXPECT_EQ(run.Get<PlayerData>().TabletsCount(), start + 2 * collected);
}

TEST(CollectedItemsTest, TheVehicleCollectsNothingMoreUnderTheResults) {
    TestRun run;
    run.Start(GameType::Endless);
    // Far enough ahead for the vehicle to reach it only once the card is up: it drives on beneath it.
    ItemTabletsTemplateView& formation = *run.Get<PoolController>().PoolTabletsTemplate(0);
    formation.Transform().SetPosition(engine::Vec2(run.VehiclePosition()) + engine::Vec2(15, 0));
    formation.ResetTablets();
    run.Get<PlayerData>().SetHp(0);
    ASSERT_TRUE(run.Run("until 2 screen == Reanimation\nwait 1\nclick OnClickSkip\nwait 1\nclick OnClickSkip"));
    ASSERT_TRUE(run.Run("until 3 screen == GameOverContext"));
    // The formation must still lie ahead when the counts are taken, or its tablets could already
    // be part of them.
    ASSERT_LT(run.VehiclePosition().x, formation.Transform().Position().x);
    const int collected = run.Get<GameCountersData>().CurrentTabletsCount;
    const Balances before = Of(run.Get<PlayerData>());
    ASSERT_TRUE(run.Run("wait 4"));
    // The vehicle must have passed the far end of the formation by now. Otherwise unchanged counts
    // would prove nothing.
    ASSERT_GT(run.VehiclePosition().x, formation.Transform().Position().x + formation.Size);

    EXPECT_EQ(run.Get<GameCountersData>().CurrentTabletsCount, collected);
    EXPECT_EQ(Of(run.Get<PlayerData>()).TabletsCount, before.TabletsCount);
    EXPECT_EQ(run.Get<GameOverUIContext>().TextRewardedVideoTabletsCount.Get(), "+" + std::to_string(collected));
}

TEST(CollectedItemsTest, TheLostLevelCardShowsWhatIsCredited) {
    TestRun run;
    run.Start(GameType::Level);
    const Balances before = Of(run.Get<PlayerData>());
    run.Get<PlayerData>().SetHp(0);
    ASSERT_TRUE(run.Run("wait 0.1"));
    CollectInFlight(run);
    ASSERT_TRUE(run.Run("until 2 screen == Reanimation\nwait 0.5\nclick OnClickSkip\nclick OnClickSkip"));
    ASSERT_TRUE(run.Run("until 3 screen == PatientTablet\nwait 4"));

    const auto& counters = run.Get<GameCountersData>();
    const auto& card = run.Get<PatientTabletUIContext>();
    EXPECT_EQ(card.TextTabletsGotCount.Get(), "+" + std::to_string(counters.CurrentTabletsCount));
    EXPECT_EQ(card.TextPanaceaGotCount.Get(), "+" + std::to_string(counters.CurrentPanaceaCount()));
    // The expected growth comes from the counters rather than from the constants above, so items
    // that the vehicle picked up by itself do not upset the test.
    EXPECT_EQ(Of(run.Get<PlayerData>()).TabletsCount, before.TabletsCount + counters.CurrentTabletsCount);
    EXPECT_EQ(Of(run.Get<PlayerData>()).PanaceasCount, before.PanaceasCount + counters.CurrentPanaceaCount());
}

TEST(CollectedItemsTest, TheCuredPatientsCardShowsWhatIsCreditedWithTheLevelsReward) {
    TestRun run;
    run.Start(GameType::Level);
    const Balances before = Of(run.Get<PlayerData>());
    // As the last pathogen's reward is: still on its way when the level is complete.
    CollectInFlight(run);
    run.Get<GameLevelController>().CompleteLevel();
    ASSERT_TRUE(run.Run("until 4 screen == PatientTablet\nwait 7"));

    const Balances after = Of(run.Get<PlayerData>());
    const auto& card = run.Get<PatientTabletUIContext>();
    // The card is held against the whole growth of the balance, so the level's own reward is
    // included whatever its size: from 100 to 154 it has to read "+54".
    EXPECT_EQ(card.TextTabletsGotCount.Get(), "+" + std::to_string(after.TabletsCount - before.TabletsCount));
    EXPECT_EQ(card.TextPanaceaGotCount.Get(), "+" + std::to_string(after.PanaceasCount - before.PanaceasCount));
}

} // namespace
} // namespace game
