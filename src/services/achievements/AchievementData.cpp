/*
 * Reads one row of the achievement settings, each key spelled like its member. The event name and
 * the level together are what the catalogue later searches by.
 */
#include "services/achievements/AchievementData.h"

#include "engine/data/Fields.h"

namespace game {

void AchievementData::Load(engine::Fields& fields) {
    fields.Read("id", id);
    fields.Read("lName", lName);
    fields.Read("lDesc", lDesc);
    fields.Read("level", level);
    fields.Read("eventName", eventName);
    fields.Read("eventCount", eventCount);
    fields.Read("tabletsReward", tabletsReward);
    fields.Read("panaceaReward", panaceaReward);
    fields.Read("priority", priority);
    fields.Read("isActive", isActive);
    fields.Read("isCounter", isCounter);
}

} // namespace game
