#pragma once

namespace game {

class PrefsManager;

/// The counters of the current run. They keep their values after it, for the screens that show its results.
class GameCountersData final {
public:
    explicit GameCountersData(PrefsManager& prefsManager) : _prefsManager(prefsManager) {}

    /// Panaceas collected in the run. They are precious, so the count lives in the signed preferences.
    int CurrentPanaceaCount() const;
    void SetCurrentPanaceaCount(int count);

    /// Zeroes everything that a run collects; the distance and the target stay.
    void ResetRun();
    /// Counts a pathogen, up to `PathogensToEradicateCount`.
    void IncreaseEradicatedDisease();

    /// One point a metre, plus `ExtraScore`.
    int CurrentScore = 0;
    /// Whole metres driven.
    int CurrentMoveScore = 0;
    int CurrentTabletsCount = 0;
    /// Metres.
    float CurrentDistance = 0;
    /// The score from air time and spins.
    int ExtraScore = 0;
    int FlashersCrashedCount = 0;
    int PathogensEradicatedCount = 0;
    /// The target of the current level.
    int PathogensToEradicateCount = 0;
    int SpinsCount = 0;
    /// The spins of the current jump.
    int CurrentSpinsCount = 0;
    int SpinsScoreCount = 0;
    int LongAirScoreCount = 0;

private:
    PrefsManager& _prefsManager;
};

} // namespace game
