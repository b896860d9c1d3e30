/*
 * Resets and caps the run's counters, which are plain members except for the panaceas, whose count
 * passes straight through to the preferences.
 */
#include "level/GameCountersData.h"

#include <algorithm>

#include "progress/prefs/PrefsManager.h"

namespace game {

int GameCountersData::CurrentPanaceaCount() const {
    return _prefsManager.GetCurrentPanaceasCount();
}

void GameCountersData::SetCurrentPanaceaCount(int count) {
    _prefsManager.SetCurrentPanaceas(count);
}

void GameCountersData::ResetRun() {
    CurrentScore = CurrentMoveScore = ExtraScore = SpinsScoreCount = LongAirScoreCount = 0;
    CurrentTabletsCount = FlashersCrashedCount = PathogensEradicatedCount = SpinsCount = CurrentSpinsCount = 0;
    // Unlike the lines above, this also overwrites the stored count.
    SetCurrentPanaceaCount(0);
}

void GameCountersData::IncreaseEradicatedDisease() {
    // With a target of 20 the twenty-first call still leaves 20, and while the target is 0 the
    // count stays 0.
    PathogensEradicatedCount = std::min(PathogensEradicatedCount + 1, PathogensToEradicateCount);
}

} // namespace game
