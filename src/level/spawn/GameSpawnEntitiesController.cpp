/*
 * Decides when and where the things drawn by the current difficulty stage enter the world. Score
 * signals drive placed entities: a new metre may trigger a draw, and the result goes at a cursor
 * that runs ahead of the vehicle and moves on past whatever was placed. A repeating timer drives
 * flying obstacles, which are positioned from the camera instead. Disease hits drop rewards on the
 * spot. All three paths need a stage to be set and do nothing without one.
 */
#include "level/spawn/GameSpawnEntitiesController.h"

#include "core/signals/ContactSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "level/camera/CameraFraming.h"
#include "level/camera/MainCameraView.h"
#include "level/pools/PoolController.h"
#include "level/stages/GameComplexityStateData.h"
#include "progress/PlayerData.h"
#include "progress/levels/PlayerLevelsData.h"
#include "vehicle/records/PlayerPositionData.h"
#include "world/diseases/DiseaseView.h"
#include "world/items/ItemTabletsTemplateView.h"

namespace game {
namespace {

using enum SpawnEntityType;

/// The metre at which something is placed whatever the rate, and from which obstacles fly in.
constexpr int MIN_DISTANCE_START_SPAWN_ENTITIES = 4;
// Screen widths from the vehicle to the nearest point where the cursor may stand: with a width of
// 20 and the vehicle at 100, that is 130.
constexpr float ScreensAhead = 1.5f;
/// World units between a flying obstacle and the top or bottom of the screen.
constexpr float FlyingEdgeMargin = 0.2f;

} // namespace

GameSpawnEntitiesController::GameSpawnEntitiesController(
    const GameCountersData& counters, engine::SignalBus& signalBus, const CoreStateData& coreStateData,
    const CameraFraming& framing, PoolController& poolController, GameComplexityStateData& stageData,
    const PlayerData& playerData, const PlayerPositionData& positionData, const MainCameraView& mainCameraView,
    const GameControllerSettings& settings, const PlayerLevelsData& levelsData, engine::Tweens& tweens,
    engine::Random& random, engine::Log& log)
    : _counters(counters),
      _coreStateData(coreStateData),
      _framing(framing),
      _poolController(poolController),
      _stageData(stageData),
      _playerData(playerData),
      _positionData(positionData),
      _mainCameraView(mainCameraView),
      _settings(settings),
      _levelsData(levelsData),
      _random(random),
      _log(log) {
    _log.Info("GameSpawnEntitiesController->()");
    _subscriptions.Add<SignalCoreUpdateScore>(signalBus, [this](const auto& score) { OnUpdateScore(score); });
    _subscriptions.Add<SignalCorePreGameStart>(signalBus, [this](const auto& start) {
        if (start.GameType == GameType::Level)
            _poolController.PrepareForLevel(GetSpawnEntityByDisease());
    });
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] {
        // Placing moves the cursor forward, so without this the next run would begin at the far
        // end of the last one.
        _itemSpawnPosX = 0;
        _lastMoveScore = 0;
    });
    _subscriptions.Add<SignalGamePlayerImpactDisease>(
        signalBus, [this](const auto& impact) { DropReward(impact.DiseaseView->BodyRB().Position()); });
    // Sets the cursor half a screen past the revival point, even if it stood further ahead.
    _subscriptions.Add<SignalCoreReanimate>(
        signalBus, [this] { _itemSpawnPosX = _framing.ReanimationX() + _framing.ScreenSize().x / 2; });
    // The timer keeps running outside play as well; SpawnFlyingEntity itself checks the state.
    tweens.Sequence().AppendInterval(1).SetLoops(engine::Tween::Forever).OnStepComplete([this] {
        SpawnFlyingEntity();
    });
}

void GameSpawnEntitiesController::OnUpdateScore(const SignalCoreUpdateScore& score) {
    const auto& stage = _stageData.ComplexityState;
    const int metre = score.MoveScore;
    // Bonus scores repeat the current metre with the flag false, so a spin at a due metre does not
    // cause a second draw.
    if (stage && score.IsIncreaseMoveScore &&
        (metre == MIN_DISTANCE_START_SPAWN_ENTITIES || IsDueAt(metre, stage->GetPlacedEntitySpawnRate())))
        SpawnPlacedEntity(metre);
    _lastMoveScore = metre;
}

// The caller must have checked that a stage exists.
void GameSpawnEntitiesController::SpawnPlacedEntity(int moveScore) {
    const SpawnEntityType type = _stageData.ComplexityState->SpawnPlacedEntity(moveScore, _playerData.Hp(), true);
    // Runs even when nothing was drawn, and never moves the cursor back: at 150 with a minimum of
    // 130 it stays at 150, clear of what was placed before.
    _itemSpawnPosX = std::max(_itemSpawnPosX, _positionData.Position.x + ScreensAhead * _framing.ScreenSize().x);
    if (type == Nothing)
        return;
    _log.Info("GameSpawnEntitiesController->SpawnPlacedEntity. type: {}. lastX: {}", type, _itemSpawnPosX);
    Place(type);
}

void GameSpawnEntitiesController::Place(SpawnEntityType type) {
    // Relies on the disease values being contiguous in the enum, with `Disease` last.
    if (type >= DiseaseFlu && type <= Disease)
        return PlaceView(GetSpawnEntityByDisease(), 0, 1, 1);
    switch (type) {
    case ItemMedicine:
        return PlaceView(type, RandomHeight(), 0.5f, 0.5f);
    case ItemMedicineBox:
        return PlaceView(type, RandomHeight(), 0.5f, 0);
    case ItemTablets:
        return PlaceTablets();
    case BonusItemsMagnet:
        return PlaceView(type, RandomHeight(), 1, 0.5f);
    case ObstacleEnema:
        return PlaceView(type, _framing.ScreenSize().y / 2, 2.5f, 1);
    case ObstacleLaserScopes:
    case ObstacleSpinLaserScopes:
        return PlaceView(type, _random.Range(-3.0f, 4.0f), 2.5f, 1);
    default:
        _log.Error("GameSpawnEntitiesController->SpawnPlacedEntity. Error: No dispatch for type: {}", type);
    }
}

void GameSpawnEntitiesController::PlaceView(SpawnEntityType type, float y, float margin, float extraGap) {
    // With the cursor at 130, a margin of 2.5 and an extra gap of 1, the view stands at 132.5 and
    // the cursor ends between 135 and 136.
    _itemSpawnPosX += margin;
    _poolController.SpawnView(type, {_itemSpawnPosX, y, 0});
    _itemSpawnPosX += margin + _random.Range(0.0f, extraGap);
}

void GameSpawnEntitiesController::PlaceTablets() {
    auto* formation = _poolController.PoolTabletsTemplate(static_cast<int>(_counters.CurrentDistance));
    if (!formation)
        return;
    formation->Transform().SetPosition(engine::Vec2(_itemSpawnPosX, _random.Range(formation->MinY, formation->MaxY)));
    formation->ResetTablets();
    // A formation of size 8 at 130 leaves the cursor between 138 and 143.
    _itemSpawnPosX += formation->Size + _random.Range(0.0f, 5.0f);
}

void GameSpawnEntitiesController::SpawnFlyingEntity() {
    if (_coreStateData.StateType != CoreStateType::Play || _lastMoveScore < MIN_DISTANCE_START_SPAWN_ENTITIES ||
        !_stageData.ComplexityState)
        return;
    const SpawnEntityType type = _stageData.ComplexityState->SpawnFlyingEntity();
    if (type == Nothing)
        return;
    if (type == ObstacleSyringe || type == ObstacleSingleScalpel || type == ObstacleScalpels ||
        type == ObstacleHammer) {
        const engine::Vec2 screen = _framing.ScreenSize();
        // A screen height of 10 allows y from -4.8 to 4.8.
        const float reach = screen.y / 2 - FlyingEdgeMargin;
        // A whole width from the camera, so half a width beyond the right edge of a centred view.
        const float x = _mainCameraView.Transform().Position().x + screen.x;
        _poolController.SpawnView(type, {x, _random.Range(-reach, reach), 0});
    } else {
        _log.Error("GameSpawnEntitiesController->SpawnFlyingEntity. Error: No dispatch for type: {}", type);
    }
    _log.Info("GameSpawnEntitiesController->SpawnFlyingEntity. type: {}.", type);
}

void GameSpawnEntitiesController::DropReward(engine::Vec2 position) {
    const auto& stage = _stageData.ComplexityState;
    if (!stage)
        return;
    // The tablet branch converts the panacea count: 2 at 50 tablets per panacea asks for 100
    // tablets.
    if (_random.Value() <= stage->PanaceaChance())
        _poolController.SpawnPanacea({position, 0});
    else
        _poolController.SpawnTablets({position, 0}, stage->PanaceaCount() * _settings.CurrentTabletsPerPanacea, 1);
}

// Whichever disease was drawn, the one placed is the current level's.
SpawnEntityType GameSpawnEntitiesController::GetSpawnEntityByDisease() const {
    const auto disease = _settings.LevelsDataList[_levelsData.LevelId].DiseaseType;
    // Works because both enums list the diseases in the same order: index 3 gives `DiseaseFlu` +
    // 3, which is `DiseaseCaries`.
    const auto type = static_cast<SpawnEntityType>(static_cast<int>(DiseaseFlu) + static_cast<int>(disease));
    // An index past the last disease reaches `Disease` or beyond and falls back to flu.
    if (type < Disease)
        return type;
    _log.Error("GameSpawnEntitiesController->GetSpawnEntityByDisease. Error: not found spawn entity for disease: {}",
               disease);
    return DiseaseFlu;
}

float GameSpawnEntitiesController::RandomHeight() {
    // Leans slightly upward: a screen height of 10 gives -4 to 4.5.
    return _random.Range(-0.8f, 0.9f) * _framing.ScreenSize().y / 2;
}

} // namespace game
