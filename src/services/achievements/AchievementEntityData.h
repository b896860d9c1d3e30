/*
 * A light handle that the pool hands out again and again under different event names. SetEventId
 * gives it its meaning, so it must be called before any getter that looks the event up.
 */
#pragma once

#include "services/achievements/IAchievementEntity.h"

namespace game {

class AchievementEntityPool;
class AchievementsController;

/// Holds nothing but an event's name, and asks the controller for every figure.
class AchievementEntityData final : public IAchievementEntity {
public:
    using Pool = AchievementEntityPool;

    explicit AchievementEntityData(const AchievementsController& achievementsModel)
        : _achievementsModel(achievementsModel) {}

    // Replacing the name is all it takes to reuse the entity, as no figures are cached.
    void SetEventId(std::string eventId) override { _eventId = std::move(eventId); }
    int GetCurrentProgress() const override;
    int GetNextLevelProgress() const override;
    int GetMaxLevel() const override;
    int GetLevel() const override;
    std::string GetName() const override;
    std::string GetDescription() const override;
    // Returns a copy, which stays valid when the entity is given to another event.
    std::string GetEventId() const override { return _eventId; }
    std::string GetId() const override;
    int GetPriority() const override;
    int GetRewardTablets() const override;
    int GetRewardPanacea() const override;
    bool IsTakeReward() const override;
    bool IsDone() const override;

private:
    std::string _eventId;
    // Fixed for the entity's life; reuse does not change it.
    const AchievementsController& _achievementsModel;
};

} // namespace game
