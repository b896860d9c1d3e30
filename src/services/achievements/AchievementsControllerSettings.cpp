/*
 * Fills the achievement rows from the `AchievementsDataList` field of the settings.
 */
#include "services/achievements/AchievementsControllerSettings.h"

#include "engine/data/Fields.h"

namespace game {

void AchievementsControllerSettings::Load(engine::Fields& fields) {
    fields.Read("AchievementsDataList", AchievementsDataList);
}

} // namespace game
