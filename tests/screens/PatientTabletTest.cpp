/*
 * Plays scripted input into a level and checks what the patient card publishes while it holds the
 * run and after the level is won. Each test builds its own RunScreensGame, which leaves the card
 * up, so the first gesture goes to the card and not to the run. Positions and texts are read from
 * the card's context rather than from the scene.
 */
#include "core/signals/RunSignals.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "screens/RunScreensGame.h"
#include "screens/patient/PatientTabletUIContext.h"

using namespace game;

TEST(PatientTablet, HoldsTheRunUntilItIsSwipedAway) {
    RunScreensGame game(GameType::Level);
    auto& card = game.Get<PatientTabletUIContext>();
    EXPECT_EQ(card.TextAttempt.Get(), "Patient card");
    ASSERT_TRUE(game.Run("back\nwait 10\nuntil 0 state == Pause\nuntil 0 screen == PatientTablet"));
    EXPECT_TRUE(card.IsShowTextTouchToContinue.Get());

    // The shop, a tap near the edge and back must all lead to the same paused card.
    ASSERT_TRUE(game.Run("click OnClickTabletsShop\nwait 1\ntap 0.02 0.9\nwait 1\nback\nwait 0.5"));
    ASSERT_TRUE(game.Run("until 0 state == Pause\nuntil 0 screen == PatientTablet"));

    ASSERT_TRUE(game.Run("swipe 0.6 0.5 0.3 0.5 0.2\nuntil 1 state == Play"));
    // A leftward swipe drives the panel out along x, to -1440; the tap below dismisses the next
    // card along y, to 1080.
    EXPECT_EQ(card.PositionTabletPanel.Get(), engine::Vec3(-1440, 0, 0));
    EXPECT_FALSE(card.IsShowTextTouchToContinue.Get());

    ASSERT_TRUE(game.Run("wait 1\nclick OnClickPause\nwait 0.5\nclick OnClickRestart\nwait 1"));
    EXPECT_EQ(card.TextAttempt.Get(), "ATTEMPT 2");
    ASSERT_TRUE(game.Run("tap 0.5 0.5\nuntil 1 state == Play\nuntil 0 errors == 0"));
    EXPECT_EQ(card.PositionTabletPanel.Get(), engine::Vec3(0, 1080, 0));
}

TEST(PatientTablet, CountsTheExtraScoreAndTheRewardIntoTheTablets) {
    RunScreensGame game(GameType::Level);
    auto& card = game.Get<PatientTabletUIContext>();
    ASSERT_TRUE(game.Run("tap 0.5 0.5\nwait 2"));
    game.Get<GameCountersData>().CurrentTabletsCount = 12;
    game.Get<GameCountersData>().ExtraScore = 30;
    const int reward = game.Get<GameControllerSettings>().LevelsDataList[0].LevelCompleteTabletsCount;
    game.Publish(SignalCoreLevelComplete{});

    game.Wait(3.5f);
    EXPECT_TRUE(card.IsShowSuccessComplete.Get());
    EXPECT_EQ(card.TextTabletsGotCount.Get(), "+12");
    EXPECT_EQ(card.TextExtraScore.Get(), "30");
    // By now the tally has folded everything in: 12 + 30 = 42, plus the configured reward, with
    // the extra score run down to 0.
    game.Wait(2.5f);
    EXPECT_EQ(card.TextTabletsGotCount.Get(), "+" + std::to_string(42 + reward));
    EXPECT_EQ(card.TextExtraScore.Get(), "0");
    EXPECT_TRUE(game.Run("tap 0.5 0.5\nuntil 1 screen == MainMenuContext"));
}
