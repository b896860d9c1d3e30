#pragma once

#include <string_view>

#include "platform/ServiceResult.h"

namespace platform {

/// The lists of best scores that the play services keep.
class Leaderboards {
public:
    virtual ~Leaderboards() = default;

    virtual void SubmitScore(std::string_view leaderboardId, int score) = 0;
    /// Opens the platform's own screen over the game. The result tells whether it could be opened.
    virtual void ShowAll(ResultCallback onResult) = 0;
};

} // namespace platform
