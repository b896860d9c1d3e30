/*
 * Checks the display shown during a run by publishing the signals that the game would send and
 * reading the properties that the display is drawn from. Time is advanced by fixed waits, so the
 * lengths of the slides and fades are part of what is tested. Pausing, resuming and restarting go
 * through the real buttons.
 */
#include "core/signals/HealthSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "engine/Engine.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "screens/RunScreensGame.h"
#include "screens/hud/InGameUIContext.h"

using namespace game;

TEST(Hud, SlidesInAndIsResetByARestart) {
    RunScreensGame game(GameType::Endless);
    auto& hud = game.Get<InGameUIContext>();
    ASSERT_TRUE(game.WaitUntil(6, [&] { return hud.LifeDisplayPosition.Get().y == 0; }));
    game.Publish(SignalCoreUpdateCurrentItems{.ItemType = ItemType::Tablet, .Count = 1234});
    EXPECT_EQ(hud.TextTabletsCount.Get(), "1 234");
    // The two panels hide above their places: a negative y means the tablets are in view, and a
    // positive one that they are out.
    EXPECT_LT(hud.CurrentTabletsCountPanelPosition.Get().y, 0);
    EXPECT_LT(hud.LifeDisplayWorldRect.Get().Position.x, hud.RectTablets.Get().Position.x);

    ASSERT_TRUE(game.Run("click OnClickPause\nwait 0.5\nclick OnClickRestart\nwait 0.3"));
    EXPECT_EQ(hud.TextTabletsCount.Get(), "0");
    // Only 0.3 seconds have passed since the restart, so the display must have been put back
    // outside and not left in place.
    EXPECT_GT(hud.LifeDisplayPosition.Get().y, 100);
    EXPECT_GT(hud.CurrentTabletsCountPanelPosition.Get().y, 0);
}

TEST(Hud, TricksInARowShareOnePanel) {
    RunScreensGame game(GameType::Endless);
    const TrickPanel& panel = game.Get<InGameUIContext>().SpinPanel;
    game.Publish(SignalGamePlayerSpin{.SpinsCount = 1});
    const std::string caption = panel.Text.Get();
    EXPECT_EQ(panel.CounterText.Get(), "+5");

    game.Wait(2);
    game.Publish(SignalGamePlayerSpin{.SpinsCount = 2});
    game.Wait(2);
    EXPECT_EQ(panel.Text.Get(), caption);
    // The count in the signal is worth 5 a spin, so 2 spins give 10; adding up the two
    // announcements would give 15.
    EXPECT_EQ(panel.CounterText.Get(), "+10");
    // The first trick is 4 seconds old here, longer than the 3.7 after which the panel is gone
    // below, so the second trick must have restarted its time.
    EXPECT_EQ(panel.Alpha.Get(), 1);
    game.Wait(1.7f);
    EXPECT_EQ(panel.Alpha.Get(), 0);
}

TEST(Hud, TheDeathHandWorksThroughAPauseUntilTheDrainEnds) {
    RunScreensGame game(GameType::Endless);
    auto& hud = game.Get<InGameUIContext>();
    const auto& drops = *game.Engine()
                             .Scene()
                             .Root()
                             .Find("UICamera/Canvas/Hud/Corner/Health/Drops")
                             ->GetComponent<engine::ParticleSystem>();
    const float hiddenX = hud.DeathArmPosition.Get().x;
    game.Publish(SignalCoreSetDrainPlayerHp{.IsAddDrain = true, .IsStartDrain = true});
    // The drops wait for the hand to arrive and do not start with the signal.
    EXPECT_FALSE(drops.IsEmitting());
    game.Wait(1);
    EXPECT_GT(hud.DeathArmPosition.Get().x, hiddenX);
    EXPECT_TRUE(drops.IsEmitting());

    ASSERT_TRUE(game.Run("click OnClickPause\nwait 0.5\nclick OnClickContinue\nwait 0.1"));
    EXPECT_TRUE(drops.IsEmitting());

    game.Publish(SignalCoreSetDrainPlayerHp{.IsStartDrain = false});
    game.Wait(3.1f);
    EXPECT_FALSE(drops.IsEmitting());
    // The hand must return to exactly where it started, or repeated drains would make it wander.
    EXPECT_EQ(hud.DeathArmPosition.Get().x, hiddenX);
}

TEST(Hud, TheFlashersButtonOpensTheirStoreOnlyOverThePauseThatItAsksFor) {
    RunScreensGame game(GameType::Endless);
    // The script never clicks pause, so the pause checked below must come from the button itself.
    ASSERT_TRUE(game.Run("wait 1\nclick OnClickFlashersTab\nback\nwait 1"));
    EXPECT_TRUE(game.Run("until 0 window == \"\"\nuntil 0 state == Pause"))
        << "the back key closes the window, not the pause";
}
