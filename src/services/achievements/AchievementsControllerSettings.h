#pragma once

#include <vector>

#include "services/achievements/AchievementData.h"

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// The achievements, from assets/settings/achievements.json.
struct AchievementsControllerSettings {
    /// One row for each level of each event.
    std::vector<AchievementData> AchievementsDataList{};

    void Load(engine::Fields& fields);
};

} // namespace game
