/*
 * Hands out the entity freed last. The deque matters: growing at its end leaves existing elements
 * in place, so the pointers in the free list and the references given out stay valid.
 */
#include "services/achievements/AchievementEntityPool.h"

namespace game {

IAchievementEntity& AchievementEntityPool::Spawn(std::string eventId, const AchievementsController& achievementsModel) {
    if (_free.empty())
        _free.push_back(&_entities.emplace_back(achievementsModel));
    IAchievementEntity& entity = *_free.back();
    _free.pop_back();
    entity.SetEventId(std::move(eventId));
    return entity;
}

} // namespace game
