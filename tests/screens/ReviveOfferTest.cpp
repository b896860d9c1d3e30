/*
 * Checks the ways out of the revive offer: paying, watching a video or letting the countdown end.
 * SetUp starts a run, takes the player's health to 0 and waits for the offer, so each test begins
 * on a running countdown. Results are read from the offer's context and the player's balance.
 */
#include "screens/RunScreensGame.h"
#include "screens/revive/ReanimationUIContext.h"

using namespace game;

namespace {

/// A second into the offer, with tablets to spare and a video ready.
class ReviveOffer : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Game.Run("tap 0.5 0.5\nwait 3"));
        Game.SetHp(0);
        ASSERT_TRUE(Game.WaitForScreen(BaseUIContextType::Reanimation, 2));
        Game.Wait(0.8f);
    }

    RunScreensGame Game{GameType::Level, {.Preferences = {{"TabletsCount", "5000"}}}};
    // Declared after Game, since members are initialised in order and this one binds to an object
    // obtained from it.
    ReanimationUIContext& Offer = Game.Get<ReanimationUIContext>();
};

} // namespace

TEST_F(ReviveOffer, TabletsBuyTheShownPrice) {
    const int before = Game.Get<PlayerData>().TabletsCount();
    const int price = std::stoi(Offer.TextReanimatePrice.Get());
    ASSERT_TRUE(Game.Run("click OnClickReanimate\nuntil 1 state == Play\nuntil 0 screen == InGameMenuContext"));
    EXPECT_EQ(Game.Get<PlayerData>().TabletsCount(), before - price);
}

TEST_F(ReviveOffer, AVideoFreezesTheCountdownAndRevives) {
    ASSERT_TRUE(Game.Run("click OnClickRewardVideo\nwait 3"));
    // Still 8 after three more seconds, so the video holds the countdown.
    EXPECT_EQ(Offer.TextTimer.Get(), "8");
    EXPECT_TRUE(Game.Run("until 4 state == Play\nuntil 0 errors == 0"));
}

TEST_F(ReviveOffer, ASkipShortensTheCountdown) {
    ASSERT_TRUE(Game.Click("OnClickSkip"));
    EXPECT_EQ(Offer.TextTimer.Get(), "3");
    // 3 of 8 seconds left fill 0.375 of the panel.
    EXPECT_NEAR(Offer.ValueFillPanelBackground.Get(), 3 / 8.0f, 0.02f);
    EXPECT_TRUE(Game.WaitForScreen(BaseUIContextType::PatientTablet, 4));
    EXPECT_EQ(Offer.TextTimer.Get(), "0");
}
