#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace platform {
class AlertDialogs;
class SignInClient;
} // namespace platform

namespace game {

class StringExtensions;

/// Signs the player in to the play services: silently at the start, and with the platform's dialog on request.
/// Signing out is asked first.
class GooglePlayServicesController final : public engine::Initializable, public engine::Disposable {
public:
    GooglePlayServicesController(engine::SignalBus& signalBus, platform::SignInClient& client,
                                 platform::AlertDialogs& dialogs, const StringExtensions& texts, engine::Log& log);

    void Initialize() override { CheckConfigureSilent(); }
    void Dispose() override { _subscriptions.Clear(); }

    bool IsSignedIn() const;

private:
    void CheckConfigureSilent();
    void TrySilentLogin();
    void TryInteractiveLogin();
    void OnConnect();
    void AskToSignOut();

    engine::SignalBus& _signalBus;
    platform::SignInClient& _client;
    platform::AlertDialogs& _dialogs;
    const StringExtensions& _texts;
    engine::Log& _log;
    engine::Subscriptions _subscriptions;
};

} // namespace game
