/*
 * Plays the game through scripts, clicks and raw fingers to check the header: the mission and
 * score panels, the progress bar and the row of buttons. Most tests first bring the game to a
 * state with a script and then read the header's properties or the open screen and window. In the
 * scripts, "until" gives a condition a number of seconds to come true, so "until 0" demands that
 * it holds already. Several tests press buttons at awkward moments, when one screen is giving way
 * to another.
 */
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UserInterface.h"
#include "engine/ui/layout/RectTransform.h"
#include "level/GameCountersData.h"
#include "screens/header/HeaderUIContext.h"
#include "screens/header/HeaderUIContextController.h"
#include "services/ServicesGame.h"

namespace game {
namespace {

TEST(HeaderTest, TheMissionHasTheScorePanelsPlaceAtFirst) {
    ServicesGame game;
    auto& header = game.Get<HeaderUIContext>();
    ASSERT_TRUE(
        game.Run("click OnClickStartLevelGame\nwait 2\nswipe 0.5 0.5 0.95 0.5 0.2\nuntil 2 state == Play\nwait 2"));
    // A y of 0 is the place in view. The score panel waits 200 away and takes that place once the
    // mission has left.
    EXPECT_EQ(header.PositionMissionPanel.Get().y, 0);
    EXPECT_EQ(header.ScorePanelPosition.Get().y, 200);
    EXPECT_EQ(header.TextMissionDesc.Get(),
              fmt::format("Knock out {} villains", game.Get<GameCountersData>().PathogensToEradicateCount));
    game.Wait(2.6f);
    EXPECT_FALSE(header.IsShowMissionPanel.Get());
    EXPECT_EQ(header.ScorePanelPosition.Get().y, 0);
}

TEST(HeaderTest, TheBarCrossesOutEveryHitAndIgnoresThoseItHasNoIconFor) {
    ServicesGame game;
    auto& header = game.Get<HeaderUIContext>();
    auto& pool = game.Get<HeaderProgressDiseaseItemView::Pool>();
    // The bar is built by hand on the real scene objects, so the test decides when it is filled
    // and advanced.
    engine::SceneObject& track = *game.Get<HeaderUIContextController>().Object().Find("../Header/Score/Level/Bar");
    HeaderProgressBar bar(header, pool, game.Engine().Tweens(), engine::RectTransform::Of(*track.Find("Pathogens")),
                          track.Find("Pointer")->RequireComponent<engine::Animator>());
    const auto crossed = [&] {
        return std::ranges::count_if(track.GetComponentsInChildren<HeaderProgressDiseaseItemView>(),
                                     &HeaderProgressDiseaseItemView::IsCrossActivated);
    };
    // Without icons there is nothing to cross out, so these calls must leave the slider at 0.
    bar.Advance(0);
    bar.Advance(1);
    game.Wait(1);
    EXPECT_EQ(header.ValueLevelProgressSlider.Get(), 0);

    bar.Fill(3, nullptr);
    // The argument is the total of hits so far, not the number of new ones. The move to 3 starts
    // before the move to 2 has ended, so the first two icons are crossed out at once and the third
    // only when its move arrives.
    bar.Advance(2);
    bar.Advance(3);
    EXPECT_EQ(crossed(), 2) << "a move that is cut short crosses out at once";
    game.Wait(1.5f);
    EXPECT_EQ(crossed(), 3);
    EXPECT_EQ(header.ValueLevelProgressSlider.Get(), 1);

    // A new fill starts with fresh icons, though the pool may hand back ones that were crossed out
    // before.
    bar.Fill(2, nullptr);
    EXPECT_EQ(crossed(), 0);
    bar.Advance(2);
    // Clear comes while the move to 2 is still under way, and each icon must be back in the pool
    // all the same.
    bar.Clear();
    EXPECT_EQ(pool.SpawnedCount(), 0);
}

TEST(HeaderTest, TheBarTakesNoTouchesAndOpensNothingOnceARunIsUnderWay) {
    using Command = void (HeaderUIContext::*)();
    const std::pair<const char*, Command> buttons[] = {
        {"OnClickSettings", &HeaderUIContext::OnClickSettings},
        {"OnClickProfile", &HeaderUIContext::OnClickProfile},
        {"OnClickAchievements", &HeaderUIContext::OnClickAchievements},
        {"OnClickFlasherBuy", &HeaderUIContext::OnClickFlasherBuy},
        {"OnClickTabletsShop", &HeaderUIContext::OnClickTabletsShop},
        {"OnClickPabaceasShop", &HeaderUIContext::OnClickPabaceasShop},
        {"OnClickLeaderboards", &HeaderUIContext::OnClickLeaderboards},
        {"OnClickBack", &HeaderUIContext::OnClickBack},
    };
    ServicesGame game;
    auto& header = game.Get<HeaderUIContext>();
    // The scripts share one game and continue from each other: a fresh endless run, the same run
    // resumed after a pause, then a level begun from the menu. Their order matters.
    const char* starts[] = {
        "click OnClickStartEndlessGame\nuntil 2 state == Play",
        "back\nuntil 1 screen == PauseContext\nwait 0.5\nclick OnClickContinue\nuntil 1 state == Play",
        "back\nuntil 1 screen == PauseContext\nwait 0.5\nclick OnClickMainMenu\nwait 1\nclick OnClickStartLevelGame\n"
        "wait 2\nswipe 0.5 0.5 0.95 0.5 0.2",
    };
    for (const char* start : starts) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(game.Run(start));
        for (const auto& [name, command] : buttons) {
            // Each button is tried twice: by a click, which must not reach it, and by calling its
            // command directly, which must do nothing even when the click is bypassed.
            EXPECT_FALSE(game.Click(name)) << name;
            (header.*command)();
        }
        EXPECT_TRUE(game.Run("wait 0.5\nuntil 0 window == \"\"\nuntil 0 screen == InGameMenuContext\nwait 1"));
    }
}

TEST(HeaderTest, ABarButtonLiftedWithContinueOpensNothingOverTheResumedRun) {
    ServicesGame game;
    ASSERT_TRUE(game.Run("click OnClickStartEndlessGame\nuntil 2 state == Play\nwait 1\nback\n"
                         "until 1 screen == PauseContext\nwait 1"));
    // Taken while the pause screen is open, when both buttons can still be reached.
    const std::vector buttons = game.Engine().UI().ReachableButtons();
    engine::Input& input = game.Engine().Input();
    int finger = 0;
    for (const std::string command : {"OnClickContinue", "OnClickProfile"}) {
        const auto found = std::ranges::find(buttons, command, &engine::ReachableButton::Command);
        ASSERT_NE(found, buttons.end()) << command;
        // The fingers are numbered 1 and 2 in the order of the list, so Continue is the first to
        // be lifted below.
        input.FingerDown(++finger, found->Position);
    }
    game.RunFrame();
    // Both are lifted within one frame, so the run resumes just before the other button gets its
    // release.
    input.FingerUp(1);
    input.FingerUp(2);
    game.RunFrame();
    EXPECT_TRUE(game.Run("wait 1\nuntil 0 state == Play\nuntil 0 window == \"\""));
}

TEST(HeaderTest, ADoubleTapOnPauseOpensNothingWithTheBarThatSlidesIn) {
    ServicesGame game;
    ASSERT_TRUE(game.Run("click OnClickStartEndlessGame\nuntil 2 state == Play\nwait 1"));
    const std::vector buttons = game.Engine().UI().ReachableButtons();
    const auto pause = std::ranges::find(buttons, "OnClickPause", &engine::ReachableButton::Command);
    ASSERT_NE(pause, buttons.end());
    // Worked out once, because the second tap must land on the same spot after the pause button
    // has gone and the bar is moving in.
    const engine::Vec2 place = game.ToPlace(pause->Position);
    game.Tap(place);
    game.Wait(0.25f);
    game.Tap(place);
    EXPECT_TRUE(game.Run("wait 0.6\nuntil 0 screen == PauseContext\nuntil 0 window == \"\""));
}

} // namespace
} // namespace game
