#include "services/play/GooglePlayLeaderboardController.h"

#include "core/signals/PlayServicesSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "level/GameCountersData.h"
#include "platform/Leaderboards.h"
#include "services/ServicesSettings.h"
#include "services/play/GooglePlayServicesController.h"

namespace game {

void GooglePlayLeaderboardController::Initialize() {
    _subscriptions.Add<SignalCoreGameOver>(_signalBus, [this] { OnGameOver(); });
    _subscriptions.Add<SignalMenuClickShowLeaderboards>(_signalBus, [this] { OnShowLeaderboards(); });
}

void GooglePlayLeaderboardController::OnGameOver() {
    if (_coreStateData.IsNewRecord)
        _leaderboards.SubmitScore(_settings.LeaderboardId, _countersData.CurrentScore);
}

void GooglePlayLeaderboardController::OnShowLeaderboards() {
    if (!_playServices.IsSignedIn())
        return;
    _leaderboards.ShowAll([this](const platform::ServiceResult& result) {
        if (!result.IsSuccess())
            _log.Info("Failed to Get leaderboards Intent {}", result.ErrorMessage);
    });
}

} // namespace game
