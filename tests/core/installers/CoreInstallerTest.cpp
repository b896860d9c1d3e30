/*
 * Starts the whole game and checks its log and its first signals. Construction, bindings and
 * version must be logged in this order and without errors, and a click on the settings must open a
 * window.
 */
#include "core/signals/MenuSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/signals/SignalBus.h"
#include "support/TestGame.h"

namespace game {

namespace {

TEST(CoreInstaller, StartsTheGameFromTheShippedAssets) {
    TestGame game;

    // Stops the test if lines are missing, since the checks below index the first three.
    ASSERT_GE(game.LogLines.size(), 3u);
    EXPECT_EQ(game.LogLines[0], "[info] CoreInstaller->Construct");
    EXPECT_EQ(game.LogLines[1], "[info] CoreInstaller->InstallBindings");
    EXPECT_EQ(game.LogLines[2], "[info] Version: " + game.Get<CoreStateData>().TextGameVersion);
    EXPECT_EQ(game.Engine().Log().ErrorCount(), 0);
}

TEST(CoreInstaller, TheFirstStateAndAWindowFindTheirHandlers) {
    TestGame game;
    game.Get<engine::SignalBus>().Publish<SignalMenuClickSettings>();
    game.Wait(0.1f);

    EXPECT_TRUE(game.Get<CoreStateData>().IsShowModaleWindow);
    // A signal that nobody takes would leave such a line, so an empty result shows that it was
    // handled.
    EXPECT_TRUE(game.Logged("SignalCoreStateChange has no handler").empty());
    EXPECT_TRUE(game.Logged("SignalMenuSetActiveModaleWindow has no handler").empty());
}

} // namespace

} // namespace game
