/*
 * Sets the mission panel's visibility at every game start, so an endless run also hides what a
 * level run showed.
 */
#include "screens/pause/PauseUIContextController.h"

#include "core/signals/RunSignals.h"
#include "screens/pause/PauseUIContext.h"

namespace game {

PauseUIContextController::PauseUIContextController(PauseUIContext& context, engine::SignalBus& signalBus) {
    _subscriptions.Add<SignalCoreGameStart>(signalBus, [&context](const SignalCoreGameStart& signal) {
        context.IsShowMissionPanel.Set(signal.GameType == GameType::Level);
    });
}

} // namespace game
