#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The stored values of the player's progress. A value's name is its preference key.
ENGINE_ENUM(PrefsDataType, CurrentVehicle = 1, CarsGamesPlayedArray, LanguageCode, TabletsCount, PanaceasCount,
            CurrentTabletsCount, CurrentPanaceasCount, GamesPlayedCount, Record, FlashersCount, LevelsData,
            PlayerVehiclesWalletList, CurrentScore, TutorialStep, MusicVolume, SFXVolume, AchievementsData,
            ReanimationPrice, RateUsState, RateUsNextTimestamp);

} // namespace game
