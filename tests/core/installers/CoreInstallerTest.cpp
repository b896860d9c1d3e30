#include "core/state/CoreStateData.h"
#include "support/TestGame.h"

namespace game {

namespace {

TEST(CoreInstaller, StartsTheGameFromTheShippedAssets) {
    TestGame game;

    ASSERT_GE(game.LogLines.size(), 3u);
    EXPECT_EQ(game.LogLines[0], "[info] CoreInstaller->Construct");
    EXPECT_EQ(game.LogLines[1], "[info] CoreInstaller->InstallBindings");
    EXPECT_EQ(game.LogLines[2], "[info] Version: " + game.Get<CoreStateData>().TextGameVersion);
    EXPECT_EQ(game.Engine().Log().ErrorCount(), 0);
}

} // namespace

} // namespace game
