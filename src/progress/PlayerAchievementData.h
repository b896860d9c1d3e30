#pragma once

#include <string>

namespace game {

/// The player's progress in one achievement event.
struct PlayerAchievementData {
    /// The highest level claimed; 0 before the first claim.
    int level = 0;
    /// The name of an `AchievementEventType` value.
    std::string eventName{};
    /// The sum of the counts, or the best one.
    int value = 0;
};

} // namespace game
