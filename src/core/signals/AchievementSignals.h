#pragma once

#include "services/achievements/AchievementEventType.h"

namespace game {

class IAchievementEntity;
struct AchievementData;

/// Something happened that an achievement counts.
struct SignalCoreAchievement {
    game::AchievementEventType AchievementEventType{};
    int Count = 1;
};

/// An achievement's progress changed.
struct SignalCoreAchievementUpdate {
    const IAchievementEntity* Achievement = nullptr;
};

/// An achievement's next level can now be claimed.
struct SignalCoreAchievementComplete {
    const IAchievementEntity* Achievement = nullptr;
};

/// The player claims an achievement's reward.
struct SignalMenuClickAchievementItem {
    AchievementEventType AchievementEventId{};
};

/// The reward of this configured level was claimed.
struct SignalCoreAchievementAward {
    const AchievementData* Achievement = nullptr;
};

} // namespace game
