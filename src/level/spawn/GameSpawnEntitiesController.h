#pragma once

#include "engine/base/Math.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "level/spawn/SpawnEntityType.h"

namespace engine {
class Log;
class Random;
class Tweens;
} // namespace engine

namespace game {

class CameraFraming;
class GameCountersData;
class MainCameraView;
class PlayerData;
class PlayerLevelsData;
class PoolController;
struct CoreStateData;
struct GameComplexityStateData;
struct GameControllerSettings;
struct PlayerPositionData;
struct SignalCoreUpdateScore;

/// Puts the stage's draws into the world: things placed well ahead of the vehicle as the metres pass, obstacles that
/// fly in once a second, and the rewards that a hit disease drops.
class GameSpawnEntitiesController final : public engine::Disposable {
public:
    GameSpawnEntitiesController(const GameCountersData& counters, engine::SignalBus& signalBus,
                                const CoreStateData& coreStateData, const CameraFraming& framing,
                                PoolController& poolController, GameComplexityStateData& stageData,
                                const PlayerData& playerData, const PlayerPositionData& positionData,
                                const MainCameraView& mainCameraView, const GameControllerSettings& settings,
                                const PlayerLevelsData& levelsData, engine::Tweens& tweens, engine::Random& random,
                                engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnUpdateScore(const SignalCoreUpdateScore& score);
    void SpawnPlacedEntity(int moveScore);
    void Place(SpawnEntityType type);
    /// Keeps `margin` free on both sides of it, and up to `extraGap` more behind it.
    void PlaceView(SpawnEntityType type, float y, float margin, float extraGap);
    void PlaceTablets();
    void SpawnFlyingEntity();
    void DropReward(engine::Vec2 position);
    SpawnEntityType GetSpawnEntityByDisease() const;
    float RandomHeight();

    const GameCountersData& _counters;
    const CoreStateData& _coreStateData;
    const CameraFraming& _framing;
    PoolController& _poolController;
    GameComplexityStateData& _stageData;
    const PlayerData& _playerData;
    const PlayerPositionData& _positionData;
    const MainCameraView& _mainCameraView;
    const GameControllerSettings& _settings;
    const PlayerLevelsData& _levelsData;
    engine::Random& _random;
    engine::Log& _log;
    float _itemSpawnPosX = 0; ///< Where the next thing is placed, in the world.
    int _lastMoveScore = 0;
    engine::Subscriptions _subscriptions;
};

} // namespace game
