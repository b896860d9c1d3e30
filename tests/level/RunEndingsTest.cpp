/*
 * Follows whole runs from their start through death, revive, pause or victory to the results or
 * the menu, and checks what carries over into the next run. The tests mix direct changes to the
 * player's data with scripts passed to Run, which wait for states and click buttons as a player
 * would. Signal counters have to be requested before the events they are to count, and they stay
 * live until the fixture is destroyed.
 */
#include <deque>

#include "core/signals/ContactSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Subscriptions.h"
#include "level/camera/CameraFraming.h"
#include "level/camera/MainCameraView.h"
#include "level/progression/GameLevelController.h"
#include "platform/desktop/DesktopSettings.h"
#include "progress/PlayerData.h"
#include "progress/levels/PlayerLevelsData.h"
#include "support/TestRun.h"
#include "world/hospital/HospitaView.h"
#include "world/items/ItemMedicineView.h"

namespace game {
namespace {

class RunEndingsTest : public testing::Test, public TestRun {
protected:
    using TestGame::Run;

    RunEndingsTest() { Wait(0.1f); }

    /// How often the signal has been published since this call.
    template <class Signal>
    const int& Count() {
        // A deque keeps references to its elements valid when more are appended at the end. In a
        // vector a second Count call could move the first counter away from its callback and from
        // the test that reads it.
        int& count = _counts.emplace_back();
        _subscriptions.Add<Signal>(Get<engine::SignalBus>(), [&count] { ++count; });
        return count;
    }
    void Die() { Get<PlayerData>().SetHp(0); }
    engine::Vec2 CameraPosition() { return Get<MainCameraView>().Transform().Position(); }

private:
    std::deque<int> _counts;
    engine::Subscriptions _subscriptions;
};

TEST_F(RunEndingsTest, AVideoHoldsTheOfferAndWithNoReviveLeftAnEndlessRunEndsOnce) {
    const int& deaths = Count<SignalCoreStartGameOverPrepare>();
    const int& finishes = Count<SignalCoreReanimationFinish>();
    Start(GameType::Endless);
    Wait(5);
    Die();
    ASSERT_TRUE(Run("until 2 screen == Reanimation\nwait 6\nclick OnClickRewardVideo\nuntil 8 state == Play\nwait 2"));
    // The first death was revived, so it has no finish. Only the second one ends the run, which
    // gives two deaths but one finish below.
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(Get<CoreStateData>().IsPatientDead);
    // Less than half a screen width from the camera means the revived vehicle is in view.
    EXPECT_LT(std::abs(VehiclePosition().x - CameraPosition().x), Get<CameraFraming>().ScreenSize().x / 2);

    Die();
    Wait(2);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Run("until 0 state == PreparingGameOver\nuntil 0 screen == GameOverContext\nuntil 0 timeScale == 1"));
}

TEST_F(RunEndingsTest, AVideoThatCannotShowFailsAndTheOfferCountsDownToTheResults) {
    // Set before the click, so the video is refused and the offer has to run out by itself.
    Get<platform::DesktopSettings>().IsVideoRefused = true;
    Start(GameType::Endless);
    Wait(1);
    Die();
    EXPECT_TRUE(
        Run("until 2 screen == Reanimation\nwait 1\nclick OnClickRewardVideo\nuntil 15 screen == GameOverContext"));
}

TEST_F(RunEndingsTest, TheHealthStaysSpentUnderTheReviveOffer) {
    Get<PlayerData>().CreditTablets(1000);
    Start(GameType::Endless);
    auto& medicine = Get<ItemMedicineView::Pool>();
    const auto heal = [&] { Publish(SignalGamePlayerImpactItem{.ItemView = &medicine.Spawn(VehiclePosition())}); };
    struct Case {
        const char* Name;
        bool IsHealingAtDeath;
    };
    // The first case publishes the heal just before the death, the second 0.1 seconds after it. In
    // both, health must still read 0 under the offer and 1 only after the revive.
    for (const Case& death :
         {Case{"a heal under way at the death", true}, Case{"a medicine in the slow motion", false}}) {
        Wait(1);
        Get<PlayerData>().SetHp(0.4f);
        if (death.IsHealingAtDeath)
            heal();
        Die();
        Wait(0.1f);
        if (!death.IsHealingAtDeath)
            heal();
        ASSERT_TRUE(Run("until 3 screen == Reanimation\nwait 1")) << death.Name;
        EXPECT_EQ(Get<PlayerData>().Hp(), 0) << death.Name;
        ASSERT_TRUE(Run("click OnClickReanimate\nuntil 2 state == Play")) << death.Name;
        EXPECT_EQ(Get<PlayerData>().Hp(), 1) << death.Name;
    }
}

TEST_F(RunEndingsTest, ALostPatientIsReplacedButOneLeftAtThePauseScreenWaits) {
    auto& levels = Get<PlayerLevelsData>();
    // A marker age: still 99 means the same patient, anything else means a new one was drawn.
    constexpr int ageOfNoNewPatient = 99;
    levels.SetAge(ageOfNoNewPatient);
    Start(GameType::Level);
    ASSERT_TRUE(Run("back\nwait 0.5\nclick OnClickMainMenu\nwait 0.5"));
    EXPECT_EQ(levels.Age(), ageOfNoNewPatient);

    Start(GameType::Level);
    Die();
    ASSERT_TRUE(Run("wait 2\nuntil 12 screen == PatientTablet\nwait 4\ntap 0.5 0.5\nuntil 3 state == MainMenu"));
    EXPECT_NE(levels.Age(), ageOfNoNewPatient);
    // One run was left and one was lost, and the attempt stands at 2.
    EXPECT_EQ(levels.Attempt(), 2);
}

TEST_F(RunEndingsTest, AWonLevelEndsAtTheHospitalWhereTheNextRunBegins) {
    const int& departures = Count<SignalGameHpStationInvisible>();
    const engine::Transform& hospital = Get<HospitaView>().Transform();
    Start(GameType::Level);
    Wait(4);
    Get<GameLevelController>().CompleteLevel();
    Wait(5);
    // The building has moved well away from its place at the start, so the zeros checked on the
    // menu below prove a real reset.
    EXPECT_GT(hospital.Position().x, 20);
    EXPECT_NEAR(CameraPosition().x, hospital.Position().x, 0.01f);

    ASSERT_TRUE(Run("tap 0.5 0.5\nuntil 3 state == MainMenu\nuntil 0 level == 1"));
    // Compared exactly: back on the menu the camera must stand at the origin, not be still easing
    // towards it.
    EXPECT_EQ(CameraPosition(), engine::Vec2(0));
    EXPECT_EQ(hospital.Position().x, 0);
    Start(GameType::Level);
    Wait(4);
    EXPECT_EQ(departures, 2);
}

TEST_F(RunEndingsTest, APauseDuringAnImpactFreezeResumesAtFullSpeed) {
    Start(GameType::Level);
    // Waits for an impact to slow time, then pauses while it is still slowed. Resuming must not
    // bring that slowed scale back for good.
    ASSERT_TRUE(Run("until 60 timeScale <= 0.9\nback\nwait 1\nuntil 0 state == Pause"));
    EXPECT_TRUE(Run("click OnClickContinue\nwait 0.2\nuntil 0 state == Play\nuntil 0.5 timeScale == 1"));
}

} // namespace
} // namespace game
