#pragma once

#include <string>

namespace game {

/// One achievement as the screens see it. It always answers with the current state.
class IAchievementEntity {
public:
    virtual ~IAchievementEntity() = default;

    virtual void SetEventId(std::string eventId) = 0;
    /// What has been counted since the threshold of the claimed level; it may exceed the step.
    virtual int GetCurrentProgress() const = 0;
    /// The size of the step from the claimed level to the next.
    virtual int GetNextLevelProgress() const = 0;
    virtual int GetMaxLevel() const = 0;
    /// The highest level claimed; 0 before the first claim.
    virtual int GetLevel() const = 0;
    /// A text key.
    virtual std::string GetName() const = 0;
    /// A text key; its placeholder takes the size of the step.
    virtual std::string GetDescription() const = 0;
    /// The name of an `AchievementEventType` value.
    virtual std::string GetEventId() const = 0;
    virtual std::string GetId() const = 0;
    virtual int GetPriority() const = 0;
    /// What the next claim pays.
    virtual int GetRewardTablets() const = 0;
    virtual int GetRewardPanacea() const = 0;
    /// The next level can be claimed.
    virtual bool IsTakeReward() const = 0;
    /// The top level has been claimed.
    virtual bool IsDone() const = 0;
};

} // namespace game
