#pragma once

#include "core/state/GameType.h"
#include "progress/ReanimationPriceType.h"
#include "services/analytics/AnalyticsReporter.h"

namespace game {

class GameCountersData;
class PlayerData;
class PlayerLevelsData;
struct CoreStateData;
struct GameControllerSettings;

/// The share of `AnalyticsController` that reports how runs begin and end.
class RunAnalytics final {
public:
    RunAnalytics(const AnalyticsReporter& reporter, const GameControllerSettings& gameSettings,
                 const PlayerData& playerData, const PlayerLevelsData& levelsData, const GameCountersData& countersData,
                 const CoreStateData& coreStateData)
        : _reporter(reporter),
          _gameSettings(gameSettings),
          _playerData(playerData),
          _levelsData(levelsData),
          _countersData(countersData),
          _coreStateData(coreStateData) {}

    void OnGameStart(GameType gameType) const;
    void OnLevelComplete(bool isFinal) const;
    void OnReanimate(ReanimationPriceType priceType) const;
    void OnReanimationFinish() const;
    void OnGameOver() const;

private:
    void ReportLevelEnd(platform::ProgressionStatus status, int levelIndex) const;
    /// The type of the current run with a word after it, as "LevelGame".
    std::string RunName(std::string_view suffix) const;
    /// As "game_12", the current run included.
    std::string GamesCount(GameType gameType) const;

    const AnalyticsReporter& _reporter;
    const GameControllerSettings& _gameSettings;
    const PlayerData& _playerData;
    const PlayerLevelsData& _levelsData;
    const GameCountersData& _countersData;
    const CoreStateData& _coreStateData;
};

} // namespace game
