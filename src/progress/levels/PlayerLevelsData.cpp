/*
 * Loads the level progress, trims it to the levels the game has and guards access to the current
 * row.
 */
#include "progress/levels/PlayerLevelsData.h"

#include <algorithm>

#include "core/utils/Utils.h"
#include "progress/prefs/PrefsManager.h"

namespace game {

PlayerLevelsData::PlayerLevelsData(engine::Preferences& preferences, int levelsCount) : _preferences(preferences) {
    PrefsManager::LoadPlayerLevelsData(preferences, *this);
    // Rows beyond the game's levels are dropped. With 5 stored rows, 3 levels and `LevelId` 4, 3
    // rows remain and `LevelId` becomes 2.
    const int rowsCount = std::min(static_cast<int>(LevelsDataList.size()), levelsCount);
    LevelsDataList.resize(rowsCount);
    // The inner `max` keeps the upper bound at 0 for an empty list; `std::clamp` is undefined when
    // it lies below the lower one.
    LevelId = std::clamp(LevelId, 0, std::max(rowsCount - 1, 0));
}

void PlayerLevelsData::IncreaseAttempts() {
    SetAttempt(Utils::AddSaturated(Attempt(), 1));
}

void PlayerLevelsData::Save() const {
    PrefsManager::SavePlayerLevelsData(_preferences, *this);
}

bool PlayerLevelsData::HasCurrentRow() const {
    return LevelId >= 0 && LevelId < std::ssize(LevelsDataList);
}

const PlayerLevelData& PlayerLevelsData::CurrentRow() const {
    // Static, so the returned reference stays valid when there is no row.
    static const PlayerLevelData newRow;
    return HasCurrentRow() ? LevelsDataList[LevelId] : newRow;
}

} // namespace game
