/*
 * Plays on a real data directory, ends the game in a rough way, then opens a second game on the
 * same directory and checks what survived. One test kills a forked process in mid-purchase, one
 * quits during a record run, and one rewrites the stored JSON with damaged text. The directory is
 * the link between the games, so the first must have stored its data before the next one starts.
 */
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/wait.h>

#include "core/signals/EconomySignals.h"
#include "engine/base/Random.h"
#include "engine/data/TemporaryDirectory.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "progress/PlayerData.h"
#include "services/ServicesGame.h"
#include "support/TestRun.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int Fortune = 10'000'000;

playtest::SessionOptions RichProfile(const std::string& directory) {
    const std::string fortune = std::to_string(Fortune);
    return {.DataDirectory = directory, .Preferences = {{"TabletsCount", fortune}, {"PanaceasCount", fortune}}};
}

/// The balances, plus the price of every vehicle owned.
int Wealth(ServicesGame& game) {
    // Two balances of 10,000,000 leave ample room in an int for the prices added below. Tablets
    // and panaceas count alike, so a completed purchase moves value from a balance to a vehicle
    // and leaves the sum unchanged.
    int wealth = game.Player().TabletsCount() + game.Player().PanaceasCount();
    for (const auto& vehicle : game.Get<game::GameControllerSettings>().VehiclesDataList)
        wealth += game.Player().IsVehicleLocked(vehicle.VehicleType) ? 0 : vehicle.Price;
    return wealth;
}

/// Earns a flasher every frame and buys a vehicle every third, in real time, until it is killed.
[[noreturn]] void Shop(const std::string& directory, std::atomic<int>& flashers) {
    ServicesGame game({.DataDirectory = directory});
    const auto vehicles = engine::EnumValues<game::VehicleType>();
    for (std::size_t frame = 0;; ++frame) {
        // Integer division holds the same vehicle for three frames: frames 0 to 2 give index 0,
        // frames 3 to 5 index 1, and the remainder wraps round at the end of the list. The lock
        // check keeps an owned vehicle from being ordered again.
        const game::VehicleType vehicle = vehicles[frame / 3 % vehicles.size()];
        if (game.Player().IsVehicleLocked(vehicle))
            game.Publish(game::SignalCoreBuyVehicle{vehicle});
        game.Player().CreditFlashers(1);
        game.RunFrame();
        flashers = game.Player().FlashersCount();
        std::this_thread::sleep_for(16ms);
    }
}

// For a long soak: --gtest_repeat=200 --gtest_shuffle, which gives each round a moment of its own.
TEST(DurabilityTest, AKilledGameLosesAtMostASecondAndNeverHalfAPurchase) {
    const engine::TemporaryDirectory directory;
    // This temporary game is destroyed at the end of the statement, so the fortune is in the
    // directory before the child opens it without preferences of its own.
    ServicesGame{RichProfile(directory.Path())};
    // The counter must live in a shared mapping made before the fork. In ordinary memory the child
    // would write to its own copy and the parent would go on reading 0.
    auto& flashers = *new (mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
                         std::atomic<int>(0);
    const pid_t shopper = fork();
    if (shopper == 0)
        Shop(directory.Path(), flashers);
    // With WNOHANG, waitpid returns 0 while the child runs, so a child that dies early ends this
    // loop instead of hanging the test.
    while (flashers == 0 && waitpid(shopper, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(1ms);

    engine::Random random(testing::UnitTest::GetInstance()->random_seed());
    std::this_thread::sleep_for(1ms * random.Range(0, 600));
    const int flashersASecondBefore = flashers;
    std::this_thread::sleep_for(1s);
    // SIGKILL cannot be caught, so the child gets no chance to save on its way out. The wait that
    // follows makes sure it is gone before its directory is opened again.
    kill(shopper, SIGKILL);
    waitpid(shopper, nullptr, 0);

    ServicesGame game({.DataDirectory = directory.Path()});
    EXPECT_GE(game.Player().FlashersCount(), flashersASecondBefore);
    EXPECT_GE(Wealth(game), 2 * Fortune) << "a price was paid for a vehicle that is absent";
    EXPECT_GT(game.Player().VehiclesWalletList().size(), 1u);
}

/// The lines of a file of the data directory that hold `text`.
std::vector<std::string> LinesWith(const fs::path& file, const std::string& text) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (line.find(text) != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

TEST(DurabilityTest, ARecordRunLeftByQuittingIsAnnouncedOnceWithItsFinalScore) {
    const engine::TemporaryDirectory directory;
    int score = 0;
    {
        // A new player's best is 0, so the run is a record all along; the game ends with the run still going.
        TestRun run({.DataDirectory = directory.Path()});
        run.Start(game::GameType::Endless);
        ASSERT_TRUE(run.Run("wait 3"));
        // The score is read while the run is still going; leaving this block destroys the game and
        // so ends the run.
        score = run.Get<game::GameCountersData>().CurrentScore;
        ASSERT_GT(score, 0);
    }
    const fs::path path = directory.Path();
    for (const char* service : {"typed", "named"}) {
        SCOPED_TRACE(service);
        const auto announced = LinesWith(path / "analytics" / (std::string(service) + ".jsonl"), "newBestScore");
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_NE(announced[0].find(std::to_string(score)), std::string::npos) << announced[0];
    }
    std::ifstream leaderboard(path / "leaderboard.json");
    // The false turns exceptions off, so unreadable text gives a discarded value instead of a
    // throw.
    const nlohmann::json entries = nlohmann::json::parse(leaderboard, nullptr, false);
    ASSERT_EQ(entries.size(), 1u) << entries;
    EXPECT_EQ(entries[0]["Score"], score);
    EXPECT_EQ(TestRun({.DataDirectory = directory.Path()}).Get<game::PlayerData>().BestScore(), score);
}

struct Damage {
    const char* Name;
    const char* Pattern;
    const char* Replacement;
};

struct DamagedFilesTest : testing::TestWithParam<Damage> {};

TEST_P(DamagedFilesTest, TheGameStartsAndPlays) {
    const engine::TemporaryDirectory directory;
    ASSERT_TRUE(ServicesGame(RichProfile(directory.Path())).Run("monkey 20"));
    for (const auto& file : fs::directory_iterator(directory.Path())) {
        if (file.path().extension() != ".json")
            continue;
        std::ifstream original(file.path());
        // The whole text is read before the next line opens the same path for writing, which
        // empties the file.
        const std::string text(std::istreambuf_iterator<char>(original), {});
        std::ofstream(file.path()) << std::regex_replace(text, std::regex(GetParam().Pattern), GetParam().Replacement);
    }

    ServicesGame game({.DataDirectory = directory.Path()});
    EXPECT_TRUE(game.Run("monkey 60\nuntil 0 tablets >= 0\nuntil 0 panaceas >= 0\nuntil 0 flashers >= 0"));
}

// In the number patterns, $1 puts back the colon and its optional space, so ": 12" becomes ":
// [null]" or ": -9e99". CutShort removes a closing brace at the very end, and Garbage writes the
// byte 0xFF, which is not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(, DamagedFilesTest,
                         testing::Values(Damage{"CutShort", R"(\}\s*$)", ""}, Damage{"Garbage", "[a-m{]", "\xff"},
                                         Damage{"WrongTypes", R"((: ?)\d+)", "$1[null]"},
                                         Damage{"LargestNumbers", R"((: ?)\d+)", ":2147483647"},
                                         Damage{"HugeNumbers", R"((: ?)\d+)", "$1-9e99"}),
                         [](const auto& test) { return test.param.Name; });

} // namespace
