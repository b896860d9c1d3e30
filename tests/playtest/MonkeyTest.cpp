/*
 * Lets random input loose on the game and then checks that it can still be played: balances are
 * not negative, the main menu can be reached, a new run drives at full speed and no error was
 * logged. Seed and duration can be set through the environment, with short defaults for normal
 * test runs.
 */
#include <cstdlib>

#include "core/state/CoreStateData.h"
#include "level/tutorial/TutorialData.h"
#include "support/TestGame.h"

namespace {

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    // An unset variable gives the fallback, while text that is not a number gives 0.
    return value ? std::atoi(value) : fallback;
}

/// Does what a player would to get out of anything: closes, skips, swipes away, obeys the tutorial, quits the run.
bool FindWayToMainMenu(TestGame& game) {
    constexpr int MaxTries = 150;
    // Tried in this order until one click succeeds. Pause comes last, so it is used only when
    // nothing on the screen can be closed.
    constexpr const char* Exits[] = {"OnClickDismiss", "OnClickGetFlashers", "OnClickOk",       "OnClickSkip",
                                     "OnClickBack",    "OnClickMainMenu",    "OnClickContinue", "OnClickPause"};
    const auto& core = game.Get<game::CoreStateData>();
    for (int tries = 0; tries < MaxTries; ++tries) {
        game.Wait(1.5f);
        if (std::ranges::any_of(Exits, [&](const char* exit) { return game.Click(exit); }))
            continue;
        // Reached only when no exit could be clicked, so a window open over the menu is closed
        // first. On the menu screen the state must agree, or the search fails.
        if (core.CurrentUIContext == game::BaseUIContextType::MainMenuContext)
            return core.StateType == game::CoreStateType::MainMenu;
        // Nothing could be clicked, so a hint may be waiting for a swipe or a tap.
        game.Swipe({0.5f, 0.65f}, {0.5f, 0.6f}, 0.2f);
        game.Wait(0.4f);
        game.Tap({0.5f, 0.5f});
        game.Tap({0.5f, 0.5f});
    }
    return false;
}

struct MonkeyTest : testing::TestWithParam<std::tuple<int, bool>> {};

// tools/soak runs this for longer and on many seeds.
TEST_P(MonkeyTest, SenselessPlayLeavesAGameThatCanBePlayed) {
    const auto [width, isRich] = GetParam();
    const int seed = FromEnvironment("MONKEY_SEED", 1);
    // Multiplying by the width gives each window size its own sequence: seed 1 becomes 960, 1280
    // and 1680.
    playtest::SessionOptions options{
        .Seed = static_cast<std::uint64_t>(seed * width), .Size = {width, 720}, .Preferences = {{"TutorialStep", "0"}}};
    // This replaces the whole list, so the rich player starts without the stored tutorial step.
    if (isRich)
        options.Preferences = {{"TabletsCount", "100000"}, {"PanaceasCount", "1000"}};
    TestGame game(options);

    ASSERT_TRUE(game.Run(fmt::format("monkey {}", FromEnvironment("MONKEY_SECONDS", 90))));
    EXPECT_TRUE(game.Run("until 0 tablets >= 0\nuntil 0 panaceas >= 0\nuntil 0 flashers >= 0"));
    // The script after the arrow runs only on failure, to report which screen the game was stuck
    // on.
    ASSERT_TRUE(FindWayToMainMenu(game)) << game.Run("until 0 screen == MainMenuContext").message();

    // The tutorial would slow the run down for its hints.
    game.Get<game::TutorialData>().CurrentStepType = game::TutorialStepType::Complete;
    EXPECT_TRUE(game.Run("click OnClickStartEndlessGame\nwait 1\nuntil 5 metres >= 8\nuntil 0 timeScale == 1"));
    EXPECT_EQ(game.Logged("[error]"), std::vector<std::string>());
    if (HasFailure())
        std::cout << fmt::format("MONKEY_SEED={} logged:\n{}\n", seed, fmt::join(game.LogLines, "\n"));
}

// Three widths, each with a poor and a rich player, make six cases.
INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Combine(testing::Values(960, 1280, 1680), testing::Bool()));

} // namespace
