/*
 * Feeds short text scripts to a test game, expecting comments and blank lines to pass and bad
 * lines to fail.
 */
#include "support/TestGame.h"

namespace {

TEST(ScriptTest, ALineThatFailsIsNamed) {
    TestGame game({.Preferences = {{"TabletsCount", "12"}}});
    EXPECT_TRUE(game.Run("# a comment\n\nuntil 0 tablets >= 12\nuntil 0 inAir == false\nuntil 0 window == \"\""));

    for (const std::string line :
         {"jump", "wait", "wait -1", "wait 1 2", "until 0.1 tablets != 12", "until 0 luck == 1",
          "until 0 tablets == many", "until 0 state <= Play", "click Nothing"}) {
        // The good first line makes the bad one number 2.
        const auto result = game.Run("wait 0\n" + line);
        EXPECT_TRUE(std::string_view(result.message()).starts_with("line 2: " + line)) << line;
    }
}

} // namespace
