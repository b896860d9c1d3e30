#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace platform {
class SignInClient;
} // namespace platform

namespace game {

/// Signs the player in to the play services: silently at the start, and with the platform's dialog on request.
class GooglePlayServicesController final : public engine::Initializable, public engine::Disposable {
public:
    GooglePlayServicesController(engine::SignalBus& signalBus, platform::SignInClient& client, engine::Log& log);

    void Initialize() override { CheckConfigureSilent(); }
    void Dispose() override { _subscriptions.Clear(); }

    bool IsSignedIn() const;

private:
    void CheckConfigureSilent();
    void TrySilentLogin();
    void TryInteractiveLogin();
    void OnConnect();

    engine::SignalBus& _signalBus;
    platform::SignInClient& _client;
    engine::Log& _log;
    engine::Subscriptions _subscriptions;
};

} // namespace game
