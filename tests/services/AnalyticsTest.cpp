#include <fstream>

#include <nlohmann/json.hpp>

#include "core/signals/EconomySignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/ServiceSignals.h"
#include "core/signals/SettingsSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Format.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "services/ServicesGame.h"
#include "services/analytics/AnalyticsController.h"

namespace game {
namespace {

using Json = nlohmann::json;

class AnalyticsTest : public testing::Test {
protected:
    /// Ends the game, and gives the events of one kind in a service's file, without their kind and time.
    std::vector<Json> Sent(const std::string& service, const std::string& kind) {
        Game.reset();
        std::vector<Json> events;
        std::ifstream file(Directory.Path() + "/analytics/" + service + ".jsonl");
        for (std::string line; std::getline(file, line);) {
            if (Json event = Json::parse(line); event["event"] == kind && event.erase("event") && event.erase("time"))
                events.push_back(event);
        }
        return events;
    }

    /// One field of each such event.
    Json Fields(const std::string& service, const std::string& kind, const std::string& field) {
        Json values = Json::array();
        for (const Json& event : Sent(service, kind))
            values.push_back(event[field]);
        return values;
    }

    engine::TemporaryDirectory Directory;
    std::optional<ServicesGame> Game{std::in_place, playtest::SessionOptions{.DataDirectory = Directory.Path()}};
};

TEST_F(AnalyticsTest, ADesignEventReachesEachServiceOnceInItsOwnForm) {
    Game->Publish(SignalMenuClickOpenSocialNetworkGroup{SocialNetworkType::VK});
    Game->Publish(SignalCoreBestScore{.BestScore = 120});

    EXPECT_EQ(Fields("typed", "design", "id"),
              R"(["OpenSocialNetworkGroup_v1:openVK", "Leaderboard_v1:newBestScore:120"])"_json);
    EXPECT_EQ(Fields("named", "Design", "parameters"),
              R"([{"OpenSocialNetworkGroup_v1": "openVK"}, {"Leaderboard_v1": {"newBestScore": 120}}])"_json);
}

TEST_F(AnalyticsTest, APurchaseIsSentWithItsReceiptOrWithoutOneThatCannotBeRead) {
    Game->Publish(SignalMenuClickInappItem{InappType::pack_panacea_00});
    ASSERT_TRUE(Game->Answer("OnClickPositive"));
    for (const char* receipt : {R"({"Payload": secret-proof)", R"(["secret-proof"])", R"({"Payload": {"json": 5}})"})
        Game->Publish(SignalCorePurchaseSuccessful{InappType::pack_tablets_00, receipt});
    EXPECT_EQ(Game->Logged("[error] AnalyticsDispatcher->CE. Exception business event").size(), 3u);
    EXPECT_TRUE(Game->Logged("secret").empty());

    EXPECT_EQ(Fields("typed", "business", "signature"), R"(["unsigned-test-purchase", null, null, null])"_json);
    EXPECT_EQ(Fields("typed", "resource", "currency"), R"(["panacea", "tablet", "tablet", "tablet"])"_json);
    EXPECT_EQ(Fields("named", "Business", "parameters")[0], R"({"panacea": {"pack_panacea_00": 99}})"_json);
}

TEST_F(AnalyticsTest, OnlyAVehicleThatIsBoughtIsReportedWithItsPrice) {
    const auto& vehicles = Game->Get<GameControllerSettings>().VehiclesDataList;
    const VehicleData vehicle = *std::ranges::find_if(
        vehicles, [](const VehicleData& row) { return row.PriceType == ResourceType::Tablet && row.Price > 0; });
    Game->Player().DebitTablets(Game->Player().TabletsCount());
    Game->Publish(SignalCoreBuyVehicle{vehicle.VehicleType});
    Game->Player().CreditTablets(vehicle.Price);
    Game->Publish(SignalCoreBuyVehicle{vehicle.VehicleType});
    Game->Publish(SignalCoreBuyVehicle{vehicle.VehicleType});

    const std::string name = fmt::format("{}", vehicle.VehicleType);
    EXPECT_EQ(Fields("typed", "design", "id"), Json::array({"BuyVehicle_v1:" + name}));
    const Json sink = {
        {"flow", "Sink"}, {"amount", vehicle.Price}, {"currency", "tablet"}, {"itemId", name}, {"itemType", "vehicle"}};
    EXPECT_EQ(Sent("typed", "resource"), std::vector{sink});
}

TEST_F(AnalyticsTest, OnlyAReviveForTabletsIsReportedAsTabletsSpent) {
    Game->Player().SetCurrentReanimationTabletsPrice(20);
    Game->Publish(SignalCoreReanimate{ReanimationPriceType::RewardedVideo});
    Game->Publish(SignalCoreReanimate{ReanimationPriceType::Tablets});

    EXPECT_EQ(Fields("typed", "design", "id"),
              R"(["Reanimation_v1:reanimateAgree:RewardedVideo", "Reanimation_v1:reanimateAgree:Tablets"])"_json);
    EXPECT_EQ(Sent("typed", "resource"), std::vector{R"({"flow": "Sink", "amount": 20, "currency": "tablet",
                                                         "itemId": "LevelReanimate", "itemType": "reanimate"})"_json});
}

TEST_F(AnalyticsTest, ALostLevelReportsItsStartItsFailureAndWhatWasCollected) {
    Game->Publish(SignalCorePreGameStart{GameType::Level});
    Game->Publish(SignalCoreGameStart{GameType::Level});
    Game->Get<GameCountersData>().CurrentTabletsCount = 7;
    Game->Publish(SignalCoreReanimationFinish{});
    Game->Publish(SignalCoreGameOver{});

    EXPECT_EQ(Fields("typed", "design", "id"),
              R"(["GameState_v1:LevelStart:Ambulance", "GameState_v1:LevelStartCount:game_1",
        "Reanimation_v1:reanimateFinish", "GameState_v1:LevelGameOver:game_1"])"_json);
    EXPECT_EQ(Fields("typed", "progression", "status"), R"(["Start", "Fail"])"_json);
    EXPECT_EQ(Fields("typed", "progression", "progression02"), R"([null, "00_Level"])"_json);
    EXPECT_EQ(Fields("typed", "resource", "itemId"), R"(["LevelTablets"])"_json);
}

} // namespace
} // namespace game
