#pragma once

#include <string>

#include "level/tutorial/DoctorLine.h"

namespace game {

class LocalizationManager;
class PlayerLevelsData;
class StringExtensions;
struct GameControllerSettings;

/// The words of the tutorial's doctor.
class DoctorScript final {
public:
    DoctorScript(const GameControllerSettings& gameSettings, const PlayerLevelsData& currentLevelData,
                 const StringExtensions& strings, const LocalizationManager& localization)
        : _gameSettings(gameSettings),
          _currentLevelData(currentLevelData),
          _strings(strings),
          _localization(localization) {}

    /// The line in the current language, about the current patient.
    std::string Text(DoctorLine line) const;

private:
    const GameControllerSettings& _gameSettings;
    const PlayerLevelsData& _currentLevelData;
    const StringExtensions& _strings;
    const LocalizationManager& _localization;
};

} // namespace game
