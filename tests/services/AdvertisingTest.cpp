#include "core/signals/InputSignals.h"
#include "core/signals/ServiceSignals.h"
#include "engine/input/Input.h"
#include "level/GameControllerSettings.h"
#include "services/ServicesGame.h"
#include "services/advertising/AdvertisementController.h"

namespace game {
namespace {

class AdvertisingTest : public testing::Test {
protected:
    bool IsReady() { return Game.Get<AdvertisementController>().IsRewardedVideoReady(); }
    int Credited() { return Game.Player().TabletsCount() - StartTablets; }
    void Request(RewardVideoType type = RewardVideoType::StoreRewardedVideo) {
        Game.Publish(SignalMenuClickRewardVideo{type});
    }

    ServicesGame Game;
    const int StartTablets = Game.Player().TabletsCount();
    const std::vector<SignalCoreRewardedVideoFinished>& Outcomes = Game.Record<SignalCoreRewardedVideoFinished>();
};

TEST_F(AdvertisingTest, AWatchedVideoCreditsOnceAndTheNextIsReadyAfterAWait) {
    ASSERT_TRUE(IsReady());
    Request();
    Request(RewardVideoType::GameOverDoubleTablets);
    Game.Wait(4.9f);
    EXPECT_TRUE(Outcomes.empty());
    Game.Wait(0.2f);

    Request();
    Game.Wait(29.5f);
    EXPECT_FALSE(IsReady());
    Game.Wait(1);
    EXPECT_TRUE(IsReady());
    // The request that came too soon failed.
    ASSERT_EQ(Outcomes.size(), 2u);
    EXPECT_FALSE(Outcomes[1].IsSuccess);
    EXPECT_EQ(Credited(), Game.Get<GameControllerSettings>().RewardedVideoAwardTabletsCount);
}

TEST_F(AdvertisingTest, TheCardKeepsTouchesAndTheBackKeyFromTheGameAndASkipCreditsNothing) {
    const auto& backEvents = Game.Record<SignalCoreBackEvent>();
    Request();
    Game.Down(0, {0.02f, 0.5f});
    EXPECT_TRUE(Game.Engine().Input().Touches().empty());
    Game.Up(0);
    Game.Back();
    Game.Wait(6);

    EXPECT_TRUE(backEvents.empty());
    ASSERT_EQ(Outcomes.size(), 1u);
    EXPECT_FALSE(Outcomes[0].IsSuccess);
    EXPECT_EQ(Outcomes[0].RewardVideoType, RewardVideoType::StoreRewardedVideo);
    EXPECT_EQ(Credited(), 0);
}

} // namespace
} // namespace game
