/*
 * Submits each announced best score to the configured leaderboard and shows the leaderboards when
 * the menu asks for them. It listens from Initialize until Dispose.
 */
#include "services/play/GooglePlayLeaderboardController.h"

#include "core/signals/EconomySignals.h"
#include "core/signals/PlayServicesSignals.h"
#include "engine/base/Log.h"
#include "platform/Leaderboards.h"
#include "services/ServicesSettings.h"
#include "services/play/GooglePlayServicesController.h"

namespace game {

void GooglePlayLeaderboardController::Initialize() {
    _subscriptions.Add<SignalCoreBestScore>(_signalBus, [this](const auto& signal) {
        _leaderboards.SubmitScore(_settings.LeaderboardId, signal.BestScore);
    });
    _subscriptions.Add<SignalMenuClickShowLeaderboards>(_signalBus, [this] { OnShowLeaderboards(); });
}

void GooglePlayLeaderboardController::OnShowLeaderboards() {
    // A click by a signed-out player opens nothing here. GooglePlayServicesController hears the
    // same signal and starts the sign-in.
    if (!_playServices.IsSignedIn())
        return;
    _leaderboards.ShowAll([this](const platform::ServiceResult& result) {
        if (!result.IsSuccess())
            _log.Info("Failed to Get leaderboards Intent {}", result.ErrorMessage);
    });
}

} // namespace game
