/*
 * Reports a run from its start to its end as design, progression and resource events. Event names
 * are built from the game type, which keeps level runs and other runs apart in the statistics.
 * Starts and failed reanimations send a progression event only for level runs. The handlers store
 * nothing and read the player, level and counter data as it stands, so they must be called while
 * that data still describes the run.
 */
#include "services/analytics/RunAnalytics.h"

#include "core/state/CoreStateData.h"
#include "engine/base/Format.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "progress/PlayerData.h"
#include "progress/levels/PlayerLevelsData.h"

namespace game {

using enum AnalyticsEventName;
using Currency = AnalyticsResoucesCurrency;

void RunAnalytics::OnGameStart(GameType gameType) const {
    // For a Level run this sends "LevelStart" with the vehicle, and the next call sends
    // "LevelStartCount" with a value such as "game_12".
    _reporter.Design(GameState_v1, fmt::format("{}Start", gameType),
                     fmt::format("{}", _playerData.CurrentVehicleType()));
    _reporter.Design(GameState_v1, fmt::format("{}StartCount", gameType), GamesCount(gameType));
    if (gameType == GameType::Level) {
        CEAnalyticsProgression event;
        event.progressionStatus = platform::ProgressionStatus::Start;
        // RunName takes the type from the core state and not from the argument, so the state must
        // already hold the new run's type here.
        event.progression01 = RunName("Game");
        _reporter.Send(event);
    }
}

void RunAnalytics::OnLevelComplete(bool isFinal) const {
    // The stored level has already moved on, unless there is no next one.
    const int levelIndex = std::max(0, isFinal ? _levelsData.LevelId : _levelsData.LevelId - 1);
    // With a stored LevelId of 5, index 4 is reported, or 5 if the level was the final one. The
    // lower bound keeps a LevelId of 0 from giving -1.
    ReportLevelEnd(platform::ProgressionStatus::Complete, levelIndex);

    // The index is used directly, so the configured list must have a row for every level that can
    // be completed.
    const LevelData& level = _gameSettings.LevelsDataList[levelIndex];
    // Extra score counts as tablets and is joined with the level's reward: 7 extra and a reward of
    // 20 make one source of 27.
    const int tablets = _countersData.ExtraScore + level.LevelCompleteTabletsCount;
    _reporter.SourceIfAny({tablets, Currency::tablet}, RunName("Game"), AnalyticsItemType::completeLevel);
    _reporter.SourceIfAny({level.LevelCompletePanaceaCount, Currency::panacea}, RunName("Game"),
                          AnalyticsItemType::completeLevel);
}

void RunAnalytics::OnReanimate(ReanimationPriceType priceType) const {
    // Only a reanimation paid in tablets is a sink. Other price types appear just as the value of
    // the design event.
    if (priceType == ReanimationPriceType::Tablets) {
        _reporter.Sink({_playerData.CurrentReanimationTabletsPrice(), Currency::tablet}, RunName("Reanimate"),
                       AnalyticsItemType::reanimate);
    }
    _reporter.Design(Reanimation_v1, "reanimateAgree", fmt::format("{}", priceType));
}

void RunAnalytics::OnReanimationFinish() const {
    _reporter.Design(Reanimation_v1, "reanimateFinish");
    // A failed level does not move the stored level on, so LevelId is passed unshifted, unlike in
    // OnLevelComplete.
    if (_coreStateData.GameType == GameType::Level)
        ReportLevelEnd(platform::ProgressionStatus::Fail, _levelsData.LevelId);
}

void RunAnalytics::OnGameOver() const {
    _reporter.Design(GameState_v1, RunName("GameOver"), GamesCount(_coreStateData.GameType));
    // Crashed flashers are used up by the run, so they are reported as spent, and only if there
    // were some.
    if (const int flashers = _countersData.FlashersCrashedCount; flashers > 0)
        _reporter.Sink({flashers, Currency::flasher}, RunName("Flashers"), AnalyticsItemType::gameplay);
    constexpr auto result = AnalyticsItemType::gameOverResult;
    _reporter.SourceIfAny({_countersData.CurrentTabletsCount, Currency::tablet}, RunName("Tablets"), result);
    _reporter.SourceIfAny({_countersData.CurrentPanaceaCount(), Currency::panacea}, RunName("Panacea"), result);
}

void RunAnalytics::ReportLevelEnd(platform::ProgressionStatus status, int levelIndex) const {
    const auto& levels = _levelsData.LevelsDataList;
    CEAnalyticsProgression event;
    event.progressionStatus = status;
    event.progression01 = RunName("Game");
    event.progression02 = fmt::format("{:02}_Level", levelIndex);
    // Index 3 on its second attempt gives "03_Level" and "02_Attempt". An index past the end of
    // the player's list, as with 3 levels and index 3, gives "00_Attempt" instead of reading
    // beyond it.
    event.progression03 =
        fmt::format("{:02}_Attempt", levelIndex < std::ssize(levels) ? levels[levelIndex].Attempt : 0);
    event.value = _countersData.CurrentScore;
    _reporter.Send(event);
}

std::string RunAnalytics::RunName(std::string_view suffix) const {
    return fmt::format("{}{}", _coreStateData.GameType, suffix);
}

std::string RunAnalytics::GamesCount(GameType gameType) const {
    // Every type other than Level is counted with the endless games.
    return fmt::format("game_{}",
                       gameType == GameType::Level ? _playerData.LevelsGamesCount() : _playerData.EndlessGamesCount());
}

} // namespace game
