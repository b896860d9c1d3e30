/*
 * Starts an endless run, asks for the current scene again in mid-run, and expects the same script
 * to pass once more.
 */
#include "support/TestGame.h"

TEST(SceneReloadTest, TheGameReloadedInTheMiddleOfARunCanBePlayedAgain) {
    TestGame game;
    const std::string play =
        "wait 1\nclick OnClickStartEndlessGame\nuntil 3 state == Play\nwait 3\nuntil 0 errors == 0";
    ASSERT_TRUE(game.Run(play));
    game.Engine().RequestScene(game.Engine().SceneName());
    EXPECT_TRUE(game.Run("wait 0.1\nuntil 0 state == MainMenu\n" + play));
}
