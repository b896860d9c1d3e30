/*
 * Starts a run when play is clicked, unless the garage is showing a locked vehicle. The pre-start
 * signal goes out first, which gives listeners a frame to reset and prepare before the start
 * signal follows through a queued routine. It also drops the difficulty stage when a run ends and
 * remembers the last vehicle picked, which the lock test needs.
 */
#include "level/run/GameStartController.h"

#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/Utils.h"
#include "engine/base/Log.h"
#include "entities/Contexts.h"
#include "level/stages/GameComplexityStateData.h"
#include "progress/PlayerData.h"
#include "progress/levels/PlayerLevelsData.h"

namespace game {

GameStartController::GameStartController(engine::SignalBus& signalBus, GameComplexityStateData& complexityStateData,
                                         AsyncProcessor& asyncProcessor, Contexts& contexts,
                                         const PlayerData& playerData, const CoreStateData& coreStateData,
                                         const PlayerLevelsData& levelsData, engine::Log& log)
    : _signalBus(signalBus),
      _asyncProcessor(asyncProcessor),
      _contexts(contexts),
      _playerData(playerData),
      _coreStateData(coreStateData),
      _levelsData(levelsData) {
    log.Info("GameStartController->()");
    _subscriptions.Add<SignalMenuClickPlay>(signalBus, [this](const auto& click) { OnClickPlay(click); });
    // Without a stage the spawner neither draws entities nor drops rewards, so it adds nothing
    // once the game is over.
    _subscriptions.Add<SignalCoreGameOver>(signalBus,
                                           [&stage = complexityStateData.ComplexityState] { stage.reset(); });
    _subscriptions.Add<SignalMenuVehicleItemChange>(signalBus,
                                                    [this](const auto& pick) { _lastPickVehicle = pick.VehicleType; });
}

void GameStartController::OnClickPlay(const SignalMenuClickPlay& click) {
    if (IsLockedVehicleShown())
        return;
    _signalBus.Publish(SignalCorePreGameStart{.GameType = click.GameType,
                                              .IsFirstLaunch = _levelsData.IsFirstNewbieGameLaunch(),
                                              .IsRestart = click.IsRestart});
    // Captured by value, because `click` is a reference that may be gone by the next frame.
    const SignalCoreGameStart start{.GameType = click.GameType, .IsRestart = click.IsRestart};
    _asyncProcessor.StartRoutine(Utils::WaitForFrame([this, start] { _signalBus.Publish(start); }));
    _contexts.Game().CreateEntity().SetGameStart(true);
}

bool GameStartController::IsLockedVehicleShown() const {
    // In other menus a locked pick doesn't block play, even if it was the last one centred.
    return _coreStateData.CurrentUIContext == BaseUIContextType::VehicleMenuContext &&
           _playerData.IsVehicleLocked(_lastPickVehicle);
}

} // namespace game
