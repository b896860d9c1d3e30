#include "core/signals/ServiceSignals.h"
#include "services/ServicesGame.h"
#include "services/purchases/InappsData.h"
#include "services/purchases/PurchaserMobileController.h"

namespace game {
namespace {

constexpr InappType Pack = InappType::pack_tablets_01;

class PurchasesTest : public testing::Test {
protected:
    int Credited() { return Game.Player().TabletsCount() - StartTablets; }

    ServicesGame Game;
    const int StartTablets = Game.Player().TabletsCount();
    PurchaserMobileController& Purchaser = Game.Get<PurchaserMobileController>();
    const PurchaserMobileController::Settings& Settings = Game.Get<PurchaserMobileController::Settings>();
};

TEST_F(PurchasesTest, TheStoreReportsEveryPackAtItsListPrice) {
    const auto& reported = Game.Get<InappsData>().InappsDataList;
    ASSERT_EQ(reported.size(), engine::EnumValues<InappType>().size());
    for (const InappData& product : reported) {
        EXPECT_FALSE(product.IsFake);
        EXPECT_EQ(std::lround(100 * product.MobileStorePrice), Settings.FindInapp(product.InappType)->RubPrice);
    }
}

TEST_F(PurchasesTest, AConfirmedPurchaseCreditsOnceAndItsReceiptStaysOutOfTheLog) {
    const auto& purchases = Game.Record<SignalCorePurchaseSuccessful>();
    Game.Publish(SignalMenuClickInappItem{Pack});
    Game.Publish(SignalMenuClickInappItem{Pack});
    ASSERT_TRUE(Game.Answer("OnClickPositive"));

    EXPECT_FALSE(Game.Answer("OnClickPositive"));
    EXPECT_EQ(Credited(), Settings.FindInapp(Pack)->RewardCount);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(Game.Logged("receipt = ["),
              std::vector{fmt::format("[info] receipt = [{} bytes]", purchases[0].Receipt.size())});
    EXPECT_TRUE(Game.Logged("orderId").empty());
    EXPECT_EQ(Game.Engine().Log().ErrorCount(), 0);
}

TEST_F(PurchasesTest, ACancelledPurchaseCreditsNothingAndCanBeTriedAgain) {
    for (const char* way : {"click OnClickNegative", "click OnClickDismiss", "back"}) {
        Game.Publish(SignalMenuClickInappItem{Pack});
        ASSERT_TRUE(Game.Run(fmt::format("wait 0.5\n{}\nwait 0.1", way)));
    }
    EXPECT_EQ(Game.Logged("PurchaseFailureReason: UserCancelled").size(), 3u);
    EXPECT_EQ(Credited(), 0);
}

TEST_F(PurchasesTest, AnUnknownProductIsLoggedAndChangesNothing) {
    const auto& purchases = Game.Record<SignalCorePurchaseSuccessful>();
    Purchaser.PurchaseProduct({.itemId = "pack_of_lies"});
    EXPECT_FALSE(Game.Answer("OnClickPositive"));
    Purchaser.ProcessPurchase({.Id = "pack_of_lies", .Receipt = "{}"});

    EXPECT_EQ(Game.Logged("BuyProductID: FAIL").size(), 1u);
    EXPECT_EQ(Game.Logged("unknown product id = pack_of_lies").size(), 1u);
    EXPECT_TRUE(purchases.empty());
}

TEST(PurchasesStartTest, AClickBeforeTheStoreHasAnsweredBuysNothing) {
    TestGame game;
    game.Get<engine::SignalBus>().Publish(SignalMenuClickInappItem{Pack});
    game.Wait(0.3f);

    EXPECT_EQ(game.Logged("purchasing store not initialized").size(), 1u);
    EXPECT_FALSE(game.Click("OnClickPositive"));
}

} // namespace
} // namespace game
