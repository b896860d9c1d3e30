#pragma once

#include <string>

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// One level of one achievement.
struct AchievementData {
    std::string id{};
    /// The text key of the name.
    std::string lName{};
    /// The text key of the description.
    std::string lDesc{};
    /// From 1.
    int level = 0;
    /// The name of an `AchievementEventType` value.
    std::string eventName{};
    /// The stored value that reaches this level; not an increment over the level before.
    int eventCount = 0;
    int tabletsReward = 0;
    int panaceaReward = 0;
    int priority = 0;
    /// Inactive rows are ignored.
    bool isActive = false;
    /// Counts add up; otherwise the best single count is kept.
    bool isCounter = false;

    void Load(engine::Fields& fields);
};

} // namespace game
