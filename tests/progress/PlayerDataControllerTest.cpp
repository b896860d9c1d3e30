/*
 * Drives the player's health, balances, vehicles, rewards and records by publishing signals and
 * then reading the player's data. Handlers run inside Publish, so their results can be checked at
 * once, while draining, tweens, timers and the growing record need frames to pass. The tests set
 * the shared state and counters directly, in place of the run that would otherwise fill them.
 * Prices and rewards are small made-up numbers, so that the expected sums can be followed by hand.
 */
#include <climits>

#include "core/signals/EconomySignals.h"
#include "core/signals/HealthSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/PlayServicesSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/ServiceSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "level/stages/GameComplexityStateData.h"
#include "progress/PlayerData.h"
#include "progress/PlayerDataController.h"
#include "progress/cloud/PlayerCloudData.h"
#include "progress/levels/PlayerLevelsData.h"
#include "services/purchases/PurchaserMobileControllerSettings.h"
#include "support/CoreFixture.h"
#include "vehicle/health/DrainPlayerHpData.h"
#include "vehicle/status/PlayerStatusSyringeInverse.h"
#include "vehicle/status/PlayerStatusesListData.h"

namespace game {

namespace {

using enum VehicleType;

// The settings are filled in before the player's classes are bound. The two levels here match the
// count of 2 given to PlayerLevelsData, and the two vehicles are priced in different currencies so
// that a sale can be checked against the right balance.
void BindPlayer(engine::Container& container) {
    auto& settings = container.Resolve<GameControllerSettings>();
    settings.PlayerDamageRate = 1;
    settings.LevelsDataList = {{.LevelCompleteTabletsCount = 100, .LevelCompletePanaceaCount = 2},
                               {.LevelCompleteTabletsCount = 7}};
    settings.VehiclesDataList = {{.VehicleType = Gurney, .Price = 300, .PriceType = ResourceType::Tablet},
                                 {.VehicleType = Medbox, .Price = 4, .PriceType = ResourceType::Panacea}};
    container.BindValue(CoreStateData("1.0"));
    container.BindValue(PlayerLevelsData(container.Resolve<engine::Preferences>(), 2));
    container.BindSingle<PrefsManager>();
    container.BindSingle<PlayerDataController>();
    container.BindSingle<PlayerData>();
    container.BindSingle<PlayerStatusesListData>();
    container.BindSingle<DrainPlayerHpData>();
    container.BindSingle<GameCountersData>();
    container.BindSingle<GameComplexityStateData>();
}

class PlayerDataControllerTest : public CoreFixture {
protected:
    PlayerDataControllerTest() : CoreFixture(BindPlayer) {
        // Stage is declared as a member, so it is initialised before this body runs and its price
        // of 5 is there to build the state from.
        Get<GameComplexityStateData>().ComplexityState.emplace(Stage, 0, Get<engine::Random>(), Get<engine::Log>());
    }

    // Keeps the order of the wallet, so comparisons with this list check order and duplicates too.
    std::vector<VehicleType> Owned() {
        std::vector<VehicleType> owned;
        for (const PlayerVehicleData& vehicle : Player.VehiclesWalletList())
            owned.push_back(vehicle.VehicleType);
        return owned;
    }

    // The first signal is what sets the price of the coming revive, so it has to precede the
    // second, which pays it.
    void DieAndRevive(ReanimationPriceType priceType) {
        Publish(SignalCoreStartGameOverPrepare{});
        Publish(SignalCoreReanimate{priceType});
    }

    const GameComplexityData Stage{.ReanimationTabletsPrice = 5};
    PlayerData& Player = Get<PlayerData>();
    CoreStateData& State = Get<CoreStateData>();
    GameCountersData& Counters = Get<GameCountersData>();
};

TEST_F(PlayerDataControllerTest, DrainsOnlyInPlayAndReportsTheCriticalLineOnceAndTheEndInEveryFrame) {
    const auto& critical = Record<SignalCoreCriticalHp>();
    const auto& over = Record<SignalCoreHpOver>();
    Get<DrainPlayerHpData>().DrainValue = 0.1f;
    Game.RunFrames(3);
    EXPECT_EQ(Player.Hp(), 1);

    State.StateType = CoreStateType::Play;
    // At 0.1 a frame, seven frames leave about 0.3, which is already past the critical line. Four
    // more make eleven: the tenth empties the bar, so the tenth and eleventh both report the end.
    Game.RunFrames(7);
    ASSERT_EQ(critical.size(), 1u);
    EXPECT_TRUE(critical[0].IsCritical);
    Game.RunFrames(4);
    EXPECT_EQ(critical.size(), 1u);
    EXPECT_EQ(over.size(), 2u);

    Publish(SignalCoreGameOver{});
    EXPECT_EQ(Player.Hp(), 1);
}

TEST_F(PlayerDataControllerTest, ASecondRestoreAddsToTheTargetOfTheFirst) {
    PlayerHealth health(Player, Get<engine::SignalBus>(), Get<engine::Tweens>());
    Player.SetHp(0.2f);
    health.RestoreHp(0.3f);
    Game.RunFrames(2);
    // The first restore aims at 0.2 + 0.3 = 0.5 and is still under way after two frames. Adding to
    // that target gives 0.8, whereas adding to the health reached so far would end lower.
    health.RestoreHp(0.3f);
    Game.RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(Player.Hp(), 0.8f);

    // 0.8 + 0.7 would be 1.5, so this checks that the result stops at 1.
    health.RestoreHp(0.7f);
    Game.RunSeconds(0.4f);
    EXPECT_EQ(Player.Hp(), 1);
}

TEST_F(PlayerDataControllerTest, AStatusExpiresAndAReviveClearsItWithItsTimer) {
    auto& statuses = Get<PlayerStatusesListData>();
    const auto inject = [&] {
        statuses.StatusesList.push_back(
            std::make_unique<PlayerStatusSyringeInverse>(1, statuses.StatusesList, Get<engine::Tweens>()));
    };
    inject();
    Game.RunSeconds(0.5f);
    DieAndRevive(ReanimationPriceType::RewardedVideo);
    EXPECT_TRUE(statuses.StatusesList.empty());

    // The first status had half a second left on its timer when the revive cleared it. Were that
    // timer still running, it would fire during the next 0.9 seconds, while the second status has
    // to stay active.
    inject();
    Game.RunSeconds(0.9f);
    EXPECT_TRUE(statuses.IsActiveStatus(PlayerStatusId::SyringeInverse));
    Game.RunSeconds(0.2f);
    EXPECT_FALSE(statuses.IsActiveStatus(PlayerStatusId::SyringeInverse));
}

TEST_F(PlayerDataControllerTest, TheRevivePriceDoublesWithinARunAndIsPaidOnlyInTablets) {
    Player.CreditTablets(100);
    Publish(SignalCoreGameStart{});
    // The three deaths cost 5, 10 and 20. The video pays for the second without touching the
    // tablets, yet the price still doubles, which leaves 100 - 5 - 20 = 75.
    DieAndRevive(ReanimationPriceType::Tablets);
    DieAndRevive(ReanimationPriceType::RewardedVideo);
    DieAndRevive(ReanimationPriceType::Tablets);
    EXPECT_EQ(Player.TabletsCount(), 100 - 5 - 20);
    EXPECT_EQ(Player.Hp(), 1);

    // Doubling 5 this often would overflow an int: 5 * 2^28 still fits and 5 * 2^29 does not. The
    // price has to stay at INT_MAX from there on.
    for (int death = 0; death < 40; ++death)
        DieAndRevive(ReanimationPriceType::RewardedVideo);
    EXPECT_EQ(Player.CurrentReanimationTabletsPrice(), INT_MAX);

    Publish(SignalCoreGameStart{});
    Publish(SignalCoreStartGameOverPrepare{});
    EXPECT_EQ(Player.CurrentReanimationTabletsPrice(), 5);
}

TEST_F(PlayerDataControllerTest, SellsAVehicleOnceAndOnlyForEnoughOfItsCurrency) {
    const auto& refusals = Record<SignalCoreVehicleBuyFail>();
    const auto& sales = Record<SignalCoreBuyVehicleSuccess>();
    Player.CreditTablets(120);
    Player.CreditPanaceas(9);

    // Gurney costs 300 and the player has 120, hence the shortfall of 180. Choosing it in the menu
    // afterwards must not select it, since it is still locked.
    Publish(SignalCoreBuyVehicle{Gurney});
    Publish(SignalMenuVehicleItemChange{Gurney});
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].VehicleBuyFailType, VehicleBuyFailType::NotEnoghTablets);
    EXPECT_EQ(refusals[0].NotEnoughCount, 180);
    EXPECT_EQ(Player.CurrentVehicleType(), Ambulance);

    // The second Medbox order finds it owned and costs nothing, so 9 - 4 = 5 panaceas remain.
    // TankAmbulance has no entry in the vehicle list and is not sold.
    for (const VehicleType vehicle : {Medbox, Medbox, TankAmbulance})
        Publish(SignalCoreBuyVehicle{vehicle});
    EXPECT_EQ(sales.size(), 1u);
    EXPECT_EQ(Owned(), std::vector({Ambulance, Medbox}));
    EXPECT_EQ(Player.CurrentVehicleType(), Medbox);
    EXPECT_EQ(Player.PanaceasCount(), 5);
    EXPECT_EQ(Player.TabletsCount(), 120);
}

TEST_F(PlayerDataControllerTest, PaysTheRewardOfTheLevelThatWasCompleted) {
    // A level that is not final pays for the one before LevelId, here index 0: 100 + 40 extra
    // score. The final one pays for LevelId itself: 7 + 40 = 47.
    Get<PlayerLevelsData>().LevelId = 1;
    Counters.ExtraScore = 40;
    Publish(SignalCoreLevelComplete{.IsFinal = false});
    EXPECT_EQ(Player.TabletsCount(), 140);
    EXPECT_EQ(Player.PanaceasCount(), 2);
    Publish(SignalCoreLevelComplete{.IsFinal = true});
    EXPECT_EQ(Player.TabletsCount(), 140 + 47);
}

TEST_F(PlayerDataControllerTest, CreditsPacksSilentlyAndOnlyVideosWatchedToTheEnd) {
    Get<PurchaserMobileControllerSettings>().InappsDataList = {
        {.InappType = InappType::pack_tablets_03, .RewardCount = 500},
        {.InappType = InappType::pack_panacea_00, .RewardCount = 10}};
    const auto& announced = Record<SignalCoreUpdateTablets>();
    Publish(SignalCorePurchaseSuccessful{InappType::pack_tablets_03});
    Publish(SignalCorePurchaseSuccessful{InappType::pack_panacea_00});
    EXPECT_EQ(Player.PanaceasCount(), 10);

    Counters.CurrentTabletsCount = 8;
    for (const bool isSuccess : {false, true})
        Publish(SignalCoreRewardedVideoFinished{isSuccess, RewardVideoType::GameOverDoubleTablets});
    // Both packs were credited without this signal, and the unfinished video gave nothing. The one
    // announcement carries the new balance, 500 + 8, not the amount added.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].Count, 508);
}

TEST_F(PlayerDataControllerTest, AnEndlessRecordIsStoredAsItGrowsAndToldOnceWithTheFinalScore) {
    const auto& saves = Record<SignalCoreSaveToPlayServicesCloud>();
    const auto& records = Record<SignalCoreBestScore>();
    State.StateType = CoreStateType::Play;
    Counters.CurrentScore = 30;
    Game.RunFrames(1);
    EXPECT_EQ(Player.BestScore(), 0) << "a level sets no record";

    State.GameType = GameType::Endless;
    Player.SetBestScore(20);
    for (int score = 21; score <= 40; ++score) {
        Counters.CurrentScore = score;
        Game.RunFrames(1);
    }
    EXPECT_EQ(Player.BestScore(), 40);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(saves.empty());

    // The frame that ends the run may still add a point after this controller's tick.
    Counters.CurrentScore = 41;
    // No frame runs between the new score and these signals, so the handlers must take in the 41
    // themselves. Two signals end the run here, yet the record is told once, against the best of
    // 20 from before the run rather than the 40 stored on the way.
    Publish(SignalCoreReanimationFinish{});
    Publish(SignalCoreGameOver{});
    EXPECT_EQ(Player.BestScore(), 41);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].BestScore, 41);
    EXPECT_EQ(records[0].LastBestScore, 20);
    EXPECT_EQ(saves.size(), 1u);
}

// Vehicles are united without duplicates, and for the best score and the games played the larger
// number wins, whichever side holds it.
TEST_F(PlayerDataControllerTest, TheCloudMergeLosesNothingOnEitherSide) {
    Get<PrefsManager>().SavePlayerVehicleWalletList({{Ambulance}, {VetCabriolet}});
    Player.SetBestScore(900);
    Player.SetPlayedGamesCount(3);
    PlayerCloudData cloud;
    cloud.VehiclesWalletList = {{Ambulance}, {Gurney}};
    cloud.BestScore = 200;
    cloud.PlayedGamesCount = 50;

    Publish(SignalCoreLoadedCloudData{.CloudData = &cloud});

    EXPECT_EQ(Owned(), std::vector({Ambulance, Gurney, VetCabriolet}));
    EXPECT_EQ(Player.BestScore(), 900);
    EXPECT_EQ(Player.PlayedGamesCount(), 50);
}

TEST_F(PlayerDataControllerTest, PlaysOnAfterThePreferencesAreClearedInTheMiddleOfARun) {
    Player.CreditTablets(1000);
    Player.AddAchievement("CAR_PARK", 0, 0);
    Publish(SignalCoreBuyVehicle{Gurney});
    Publish(SignalCoreGameStart{});

    // This wipes the tablets, the bought vehicle and the achievement while the run still relies on
    // them. The signals that follow must cope with the gaps: the current vehicle has to be one
    // that is owned, and nothing may be logged as an error.
    Get<engine::Preferences>().DeleteAll();
    Publish(SignalCoreStartGameOverPrepare{});
    Publish(SignalCorePreGameStart{});
    Player.IncreaseAchievementEventCount(AchievementEventType::CAR_PARK, 1, true);

    EXPECT_EQ(Player.TabletsCount(), 0);
    EXPECT_FALSE(Player.IsEnoughTablets(Player.CurrentReanimationTabletsPrice()));
    EXPECT_FALSE(Player.IsVehicleLocked(Player.CurrentVehicleType()));
    EXPECT_EQ(Player.PlayedGamesCount(), 1);
    EXPECT_EQ(Game.Engine.Log().ErrorCount(), 0);
}

} // namespace

} // namespace game
