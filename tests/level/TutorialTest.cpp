/*
 * Starts the game at chosen tutorial steps and checks which hints appear, what they say, and how
 * they end through time, a gesture, a pause or leaving the run. Each test preloads the saved step,
 * plays by script, and then reads the overlay's bound values to see what the player would see. The
 * helper class brings those readings together.
 */
#include "core/signals/FlasherSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/signals/SignalBus.h"
#include "progress/prefs/PrefsManager.h"
#include "screens/tutorial/TutorialUIContext.h"
#include "support/TestGame.h"

namespace game {
namespace {

/// The game as it starts for a player who last left it at that step.
class TutorialGame : public TestGame {
public:
    // The step enters as stored text holding the enum's number, so the game loads it as saved
    // progress.
    explicit TutorialGame(TutorialStepType step)
        : TestGame({.Preferences = {{"TutorialStep", std::to_string(static_cast<int>(step))}}}) {}

    TutorialUIContext& Overlay() { return Get<TutorialUIContext>(); }
    // Any image scale above 0 counts, so this is already true while he grows in and still true
    // while he shrinks away.
    bool IsDoctorIn() {
        const TutorialUIContext& overlay = Overlay();
        return overlay.IsShow.Get() && overlay.IsShowTutorialDoctor.Get() &&
               overlay.ScaleTutorialDoctorImage.Get().x > 0;
    }
    // The text box must be at full height, so words in a box that is still opening do not count
    // yet.
    bool Says(std::string_view words) {
        return IsDoctorIn() && Overlay().ScaleTutorialDoctorTextBox.Get().y == 1 &&
               Overlay().TextTutorialDoctor.Get().find(words) != std::string::npos;
    }
};

// Ends with a line break so that a test can append its own commands.
const std::string SetOff = "wait 2\nswipe 0.5 0.4 0.9 0.4 0.3\nuntil 2 state == Play\n";

TEST(TutorialTest, TheDoctorIntroducesThePatientBeneathTheOpeningPauseAndLeaves) {
    TutorialGame game(TutorialStepType::None);
    for (const char* words : {"new colleague", "Diagnosis: Flu.", "well again"})
        EXPECT_TRUE(game.WaitUntil(5, [&] { return game.Says(words); })) << words;
    // The next step is already saved while the doctor is still talking.
    EXPECT_EQ(game.Get<PrefsManager>().GetTutorialStep(), TutorialStepType::FirstPatient);
    game.Wait(6);
    EXPECT_FALSE(game.IsDoctorIn());
}

TEST(TutorialTest, APauseHidesAndHoldsAHintWhichThenRunsOutByItself) {
    TutorialGame game(TutorialStepType::HpDisplay);
    // The pause lasts 12 seconds, longer than the 9 in which the hint must run out after resuming.
    // The unchanged step shows that its time stood still.
    ASSERT_TRUE(game.Run(SetOff + "until 10 timeScale <= 0.002\nwait 1\nback\nwait 12\nuntil 0 tutorial == HpDisplay"));
    EXPECT_FALSE(game.IsDoctorIn());
    ASSERT_TRUE(game.Run("click OnClickContinue\nwait 0.5\nuntil 0 timeScale <= 0.002"));
    EXPECT_TRUE(game.Says("patient's health"));
    EXPECT_TRUE(game.Run("until 9 tutorial == RoadDrag\nuntil 0.5 timeScale == 1"));
}

TEST(TutorialTest, AHintThatWaitsForAGestureEndsWithTheRun) {
    TutorialGame game(TutorialStepType::RoadDrag);
    ASSERT_TRUE(game.Run(SetOff + "until 15 metres >= 20\nwait 3"));
    EXPECT_TRUE(game.Overlay().IsShowTutorialDragOrHoldRoad.Get());
    EXPECT_FALSE(game.IsDoctorIn());
    ASSERT_TRUE(game.Run("back\nwait 1\nclick OnClickMainMenu\nwait 1\nuntil 0 timeScale == 1"));
    EXPECT_FALSE(game.Overlay().IsShowTutorialDragOrHoldRoad.Get());
}

TEST(TutorialTest, TheDoctorComesBackWhenTheNextHintCatchesHimLeaving) {
    TutorialGame game(TutorialStepType::RoadDrag);
    // The tap lets the doctor go, and the next step follows while he may still be on his way out.
    // Three seconds later he must be back with the new text.
    ASSERT_TRUE(
        game.Run(SetOff + "until 15 metres >= 20\nwait 1\ntap 0.5 0.6\nuntil 9 tutorial == FlasherActivation\nwait 3"));
    EXPECT_TRUE(game.Says("flasher"));
    game.Get<engine::SignalBus>().Publish(SignalGamePlayerFlasherActivate{});
    // Reports the distance directly instead of driving there.
    game.Get<engine::SignalBus>().Publish(SignalCoreUpdateScore{.MoveScore = 40, .IsIncreaseMoveScore = true});
    game.Wait(3);
    EXPECT_TRUE(game.Says("Pathogens"));
}

TEST(TutorialTest, AGiftLeftUnopenedIsOfferedAgainOnTheMenu) {
    TutorialGame game(TutorialStepType::FlashersGift);
    // Closing the window with back still leaves the player with 10 flashers.
    ASSERT_TRUE(game.Run("until 2 window == FlashersGift\nwait 1\nback\nwait 2\nuntil 0 flashers == 10"));
    EXPECT_TRUE(game.Says("textbook rescue"));
    ASSERT_TRUE(game.Run("click OnClickStartLevelGame\nwait 2\nuntil 0 tutorial == Complete"));
    EXPECT_FALSE(game.IsDoctorIn());
}

TEST(TutorialTest, OnlyTheFirstEndlessRunIsExplainedAndNotBeyondItsEnd) {
    TutorialGame game(TutorialStepType::Complete);
    const auto isExplained = [&] {
        return game.Overlay().IsShow.Get() && game.Overlay().IsShowEndlessModeInfoText.Get();
    };
    ASSERT_TRUE(game.Run("wait 1\nclick OnClickStartEndlessGame\nwait 2"));
    EXPECT_TRUE(isExplained());
    // The restart begins a second endless run, in which the text must stay away.
    ASSERT_TRUE(game.Run("back\nwait 1\nclick OnClickRestart\nwait 1\nuntil 0 state == Play"));
    EXPECT_FALSE(isExplained());
}

} // namespace
} // namespace game
