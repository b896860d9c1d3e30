#include "progress/PlayerData.h"
#include "support/TestRun.h"

namespace game {
namespace {

TEST(BotTest, WinsTheFirstLevelWithoutSettingOffTheFlasher) {
    TestRun run;
    run.Start(GameType::Level);
    EXPECT_TRUE(run.Run("bot 180\nuntil 0 level == 1\nuntil 0 errors == 0"));
    EXPECT_TRUE(run.Logged("ActivateFlasher").empty());
}

class BotDrives : public testing::TestWithParam<VehicleType> {};

// Even a decent player loses a patient early now and then, so each vehicle has a few tries.
TEST_P(BotDrives, ThreeHundredMetresOfEndlessRoad) {
    const auto getsThere = [](std::uint64_t seed) {
        TestRun run({.Seed = seed});
        run.Get<PlayerData>().SetCurrentVehicleType(GetParam());
        run.Start(GameType::Endless);
        return static_cast<bool>(run.Run("bot 80\nuntil 0 metres >= 300\nuntil 0 errors == 0"));
    };
    EXPECT_TRUE(std::ranges::any_of(std::array{1, 2, 3, 4, 5}, getsThere));
}

INSTANTIATE_TEST_SUITE_P(Garage, BotDrives, testing::ValuesIn(engine::EnumValues<VehicleType>()),
                         [](const auto& vehicle) { return std::string(engine::EnumName(vehicle.param)); });

} // namespace
} // namespace game
