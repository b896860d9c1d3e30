#pragma once

#include <string>
#include <vector>

#include "progress/levels/PlayerLevelData.h"

namespace engine {
class Preferences;
} // namespace engine

namespace game {

/// The player's way through the levels. Changes are kept in memory until `Save`.
class PlayerLevelsData final {
public:
    /// Reads the stored progress and fits it to a game of `levelsCount` levels, so `LevelId` always indexes one.
    PlayerLevelsData(engine::Preferences& preferences, int levelsCount);

    /// No level has been reached yet.
    bool IsFirstNewbieGameLaunch() const { return LevelsDataList.empty(); }

    // These act on the row at `LevelId`. While there is none they read as a new row and ignore changes.
    int Attempt() const { return CurrentRow().Attempt; }
    const std::string& PatientName() const { return CurrentRow().PatientName; }
    int Age() const { return CurrentRow().Age; }
    game::GenderType GenderType() const { return CurrentRow().GenderType; }
    void SetAttempt(int attempt) { ChangeCurrentRow(&PlayerLevelData::Attempt, attempt); }
    void SetPatientName(const std::string& key) { ChangeCurrentRow(&PlayerLevelData::PatientName, key); }
    void SetAge(int age) { ChangeCurrentRow(&PlayerLevelData::Age, age); }
    void SetGenderType(game::GenderType gender) { ChangeCurrentRow(&PlayerLevelData::GenderType, gender); }
    void IncreaseAttempts();
    void ResetAttempts() { SetAttempt(0); }

    void Save() const;

    /// One row for each level reached, in order.
    std::vector<PlayerLevelData> LevelsDataList;
    /// The current level's index, here and in `GameControllerSettings::LevelsDataList`.
    int LevelId = 0;

private:
    bool HasCurrentRow() const;
    const PlayerLevelData& CurrentRow() const;

    template <class T>
    void ChangeCurrentRow(T PlayerLevelData::*member, const T& value) {
        if (HasCurrentRow())
            LevelsDataList[LevelId].*member = value;
    }

    engine::Preferences& _preferences;
};

} // namespace game
