/*
 * Turns signals of the run into road resets and changes of the gap marker. A reset goes to the
 * controllers and then to the views, and its flags differ by cause: a game over sets neither, a
 * revive sets the one for X, and a completed level sets those for X and Y.
 */
#include "road/RoadController.h"

#include "core/signals/RoadSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/base/Log.h"
#include "road/RoadView.h"

namespace game {

RoadController::RoadController(RoadView& roadView, engine::SignalBus& signalBus, engine::Log& log)
    : _signalBus(signalBus), _log(log) {
    _log.Info("RoadController->()");
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] { OnGameOver(); });
    // The view is captured by reference and not kept as a member, so it must outlive this
    // subscription, which `Dispose` clears.
    _subscriptions.Add<SignalGameControlRoadGapPoint>(signalBus,
                                                      [&roadView](const SignalGameControlRoadGapPoint& signal) {
                                                          roadView.PlayInputGapAttentionPoint(signal.IsStartControl);
                                                      });
    _subscriptions.Add<SignalCoreReanimate>(signalBus, [this] { ResetRoad({.IsSaveCurrentPointsPositionX = true}); });
    _subscriptions.Add<SignalCoreLevelComplete>(
        signalBus, [this] { ResetRoad({.IsSaveCurrentPointsPositionX = true, .IsSaveCurrentPointsPositionY = true}); });
}

void RoadController::OnGameOver() {
    _log.Info("RoadController->ResetRoad");
    ResetRoad({});
}

void RoadController::ResetRoad(const SignalGameRoadControllersReset& reset) {
    _signalBus.Publish(reset);
    _signalBus.Publish<SignalGameRoadViewsReset>();
}

} // namespace game
