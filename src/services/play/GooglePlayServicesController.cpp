/*
 * Signs the player in and out of the play services and publishes the outcome as signals. At the
 * start it tries without a dialog, first asking the platform to make the services available if
 * they are not. Later, a connect request or a click on the leaderboards leads to the interactive
 * sign-in. The sign-in state is not stored here but asked of the client each time, because it can
 * change between a request and its callback.
 */
#include "services/play/GooglePlayServicesController.h"

#include "core/signals/PlayServicesSignals.h"
#include "core/utils/StringExtensions.h"
#include "engine/base/Log.h"
#include "platform/AlertDialogs.h"
#include "platform/SignInClient.h"

namespace game {

namespace {

// The flag decides only how a failure is logged: a silent one is a warning, an interactive one is
// plain information.
void LogSignIn(engine::Log& log, const platform::ServiceResult& result, bool isSilent) {
    log.Info("Sign In StatusCode: {}", result.StatusCode);
    if (result.IsSuccess())
        log.Info("SignIn Succeeded");
    else if (isSilent)
        log.Warning("SignIn filed: {}", result.ErrorMessage);
    else
        log.Info("SignIn filed: {}", result.ErrorMessage);
}

} // namespace

GooglePlayServicesController::GooglePlayServicesController(engine::SignalBus& signalBus, platform::SignInClient& client,
                                                           platform::AlertDialogs& dialogs,
                                                           const StringExtensions& texts, engine::Log& log)
    : _signalBus(signalBus), _client(client), _dialogs(dialogs), _texts(texts), _log(log) {
    _subscriptions.Add<SignalCoreInputConnectPlayServices>(signalBus, [this] { OnConnect(); });
    // The leaderboards need a signed-in player, so the click also offers the sign-in. For a player
    // already signed in, TryInteractiveLogin returns at once.
    _subscriptions.Add<SignalMenuClickShowLeaderboards>(signalBus, [this] { TryInteractiveLogin(); });
}

bool GooglePlayServicesController::IsSignedIn() const {
    return _client.IsSignedIn();
}

void GooglePlayServicesController::CheckConfigureSilent() {
    if (IsSignedIn()) {
        // No sign-in takes place in this case, so SignalCorePlayServicesConnected is not
        // published.
        _signalBus.Publish<SignalCoreGameServicesAvailable>();
    } else if (_client.IsAvailable()) {
        TrySilentLogin();
    } else {
        _log.Info("Google Api not avaliable on current device, trying to resolve");
        // The silent sign-in waits for the result, and if the services cannot be made available it
        // is not tried.
        _client.MakeAvailable([this](const platform::ServiceResult& result) {
            if (result.IsSuccess())
                TrySilentLogin();
        });
    }
}

void GooglePlayServicesController::TrySilentLogin() {
    // Checked again because this may run from the MakeAvailable callback, some time after the
    // first check.
    if (IsSignedIn())
        return;
    _log.Info("SignInNoSilent Start ");
    _client.SignInSilently([this](const platform::ServiceResult& result) {
        // Published whether or not the sign-in succeeded, and before the connected signal, which
        // carries the actual result.
        _signalBus.Publish<SignalCoreGameServicesAvailable>();
        LogSignIn(_log, result, true);
        _signalBus.Publish(SignalCorePlayServicesConnected{result.IsSuccess()});
    });
}

void GooglePlayServicesController::TryInteractiveLogin() {
    if (IsSignedIn())
        return;
    _log.Info("Starting the default Sign in flow");
    _client.SignInInteractively([this](const platform::ServiceResult& result) {
        LogSignIn(_log, result, false);
        // Here only the connected signal is sent. SignalCoreGameServicesAvailable belongs to the
        // check at the start.
        _signalBus.Publish(SignalCorePlayServicesConnected{result.IsSuccess()});
    });
}

void GooglePlayServicesController::OnConnect() {
    // One signal serves both directions: it offers to sign out a player who is signed in, and
    // signs in one who is not.
    if (IsSignedIn())
        AskToSignOut();
    else
        TryInteractiveLogin();
}

void GooglePlayServicesController::AskToSignOut() {
    _dialogs.Show({.Title = _texts.Localize("TK_SETTINGS_SIGN_OUT_TITLE"),
                   .Message = _texts.Localize("TK_SETTINGS_SIGN_OUT_DESC"),
                   .Negative = _texts.Localize("TK_SETTINGS_SIGN_OUT_CANCEL"),
                   .Positive = _texts.Localize("TK_SETTINGS_SIGN_OUT_CONFIRM"),
                   .IsDestructive = true},
                  [this](platform::AlertButton button) {
                      // The answer comes later, when the session may already have ended, so the
                      // state is checked again. Any other button leaves the player signed in.
                      if (button == platform::AlertButton::Positive && IsSignedIn())
                          _client.SignOut();
                  });
}

} // namespace game
