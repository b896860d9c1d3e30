/*
 * Decides when to show the rate-us dialog and stores what the player answers. A menu change starts
 * it: OnCoreStateChange picks the moment, IsTimeToAsk checks the stored state, ShowRateUs opens
 * the dialog, and OnAnswer runs once a button is pressed. The stored state closes the loop, as it
 * decides whether a later menu change asks again.
 */
#include "services/rating/GameServicesController.h"

#include <limits>

#include "core/signals/MenuSignals.h"
#include "core/signals/ServiceSignals.h"
#include "core/utils/LogsLogger.h"
#include "core/utils/StringExtensions.h"
#include "platform/AlertDialogs.h"
#include "platform/TrustedClock.h"
#include "platform/UrlOpener.h"
#include "progress/PlayerData.h"
#include "services/ServicesSettings.h"

namespace game {

namespace {

constexpr int GamesBeforeAsking = 6;
constexpr int SecondsPerDay = 24 * 60 * 60;

/// The preferences hold 32-bit integers.
int StorableTime(std::int64_t time) {
    // Without the cap, a time above 2147483647 would not fit into the int and could come out
    // negative.
    return static_cast<int>(std::min<std::int64_t>(time, std::numeric_limits<int>::max()));
}

} // namespace

void GameServicesController::Initialize() {
    _subscriptions.Add<SignalMenuStateChange>(_signalBus, [this](const auto& signal) { OnCoreStateChange(signal); });
}

void GameServicesController::OnCoreStateChange(const SignalMenuStateChange& signal) {
    const bool isBackFromGarage = signal.CurrentContextType == BaseUIContextType::MainMenuContext &&
                                  signal.LastContextType == BaseUIContextType::VehicleMenuContext;
    if (isBackFromGarage && IsTimeToAsk())
        ShowRateUs();
}

bool GameServicesController::IsTimeToAsk() const {
    // Without a store page the Rate button would have nothing to open, so the dialog is not shown
    // at all.
    if (_settings.StorePageUrl.empty())
        return false;
    const RateUsState state = _prefsManager.GetRateUsState();
    // The limit is inclusive: five games played are too few, six are enough.
    if (state == RateUsState::NotRated)
        return _playerData.PlayedGamesCount() >= GamesBeforeAsking;
    // Rated and NoThanks give false here. Only Later asks again, once its stored time has passed.
    return state == RateUsState::Later && _prefsManager.GetRateUsStateNextTimestamp() < StorableTime(_clock.Now());
}

void GameServicesController::ShowRateUs() {
    // The answer comes through a callback that captures `this`, so the controller must still exist
    // when the player presses a button.
    _dialogs.Show({.Title = _texts.Localize("TK_RATE_US_TITLE", _settings.ApplicationName),
                   .Message = _texts.Localize("TK_RATE_US_DESC", _settings.ApplicationName),
                   .Negative = _texts.Localize("TK_RATE_US_NO_THANKS_NAME"),
                   .Neutral = _texts.Localize("TK_RATE_US_LATER_NAME"),
                   .Positive = _texts.Localize("TK_RATE_US_RATE_NAME")},
                  [this](platform::AlertButton button) { OnAnswer(button); });
}

void GameServicesController::OnAnswer(platform::AlertButton button) {
    switch (button) {
    case platform::AlertButton::Negative:
        _logger.Log(*this, "dialog: No, thanks button was clicked");
        Remember(RateUsState::NoThanks);
        break;
    case platform::AlertButton::Neutral:
        _logger.Log(*this, "dialog: Remind me later button was clicked");
        Remember(RateUsState::Later);
        // Asked at 1000000, the player is left alone up to and including 1086400. The day is added
        // before the cap, so the sum is limited as well.
        _prefsManager.SetRateUsStateNextTimestamp(StorableTime(_clock.Now() + SecondsPerDay));
        break;
    case platform::AlertButton::Positive:
        _logger.Log(*this, "dialog: Rate button was clicked");
        _urlOpener.Open(_settings.StorePageUrl);
        Remember(RateUsState::Rated);
        break;
    }
}

// The signal goes out before the preference is written, so a listener must take the new state from
// the signal and not from the preferences.
void GameServicesController::Remember(RateUsState state) {
    _signalBus.Publish(SignalCoreClickRateUs{state});
    _prefsManager.SetRateUsState(state);
}

} // namespace game
