#pragma once

#include <deque>
#include <vector>

#include "services/achievements/AchievementEntityData.h"

namespace game {

/// Owns the achievement entities. It starts empty, grows when it has to, and never shrinks.
class AchievementEntityPool final {
public:
    /// A free entity, or a new one that asks `achievementsModel`.
    IAchievementEntity& Spawn(std::string eventId, const AchievementsController& achievementsModel);
    void Despawn(IAchievementEntity& entity) { _free.push_back(&entity); }

private:
    std::deque<AchievementEntityData> _entities;
    std::vector<IAchievementEntity*> _free;
};

} // namespace game
