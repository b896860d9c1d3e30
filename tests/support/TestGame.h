#pragma once

#include <gtest/gtest.h>

#include "playtest/Session.h"
#include "support/LogCapture.h"

/// The real game without a window, for a player who has finished the tutorial unless the options say otherwise.
class TestGame : public LogCapture, public playtest::Session {
public:
    explicit TestGame(playtest::SessionOptions options = {});

    /// Runs `playtest` lines: `ASSERT_TRUE(game.Run("click OnClickPlay\nuntil 2 state == Play"))`.
    [[nodiscard]] testing::AssertionResult Run(const std::string& script);
};
