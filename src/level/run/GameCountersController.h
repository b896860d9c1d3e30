#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "world/items/ItemType.h"

namespace engine {
class Clock;
} // namespace engine

namespace game {

class GameCountersData;
class MainCameraView;
struct CoreStateData;
struct GameControllerSettings;

/// Scores the run into `GameCountersData`: metres, air time, spins, pickups and pathogens.
class GameCountersController final : public engine::Tickable, public engine::Disposable {
public:
    /// Seconds from the take-off to a jump's first air bonus, and from each to the next.
    static constexpr float START_AIR_TIME_DELAY = 1;
    static constexpr float NEXT_AIR_TIME_DELAY = 0.5f;

    GameCountersController(engine::SignalBus& signalBus, const CoreStateData& coreStateData,
                           const MainCameraView& mainCameraView, const GameControllerSettings& settings,
                           GameCountersData& counters, const engine::Clock& clock, engine::Log& log);

    void Tick() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnPreGameStart();
    void OnAirChange(bool isAir);
    void OnSpin();
    void OnItemCollideTab(ItemType itemType);
    void UpdateScore();
    void UpdateAir();
    void AddBonus(int points);
    void AddScore(int points);

    engine::SignalBus& _signalBus;
    const CoreStateData& _coreStateData;
    const MainCameraView& _mainCameraView;
    const GameControllerSettings& _settings;
    GameCountersData& _counters;
    const engine::Clock& _clock;
    engine::Log& _log;
    engine::Subscriptions _subscriptions;

    int _moveScorePoints = 0;     ///< Whole metres reached.
    int _lastMoveScorePoints = 0; ///< The same when the score was last published.
    bool _isAirFlag = false;
    float _nextAirCountTimestamp = 0;
    int _currentAirCount = 0; ///< The air bonuses of this jump.
};

} // namespace game
