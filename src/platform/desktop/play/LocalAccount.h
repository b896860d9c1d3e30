#pragma once

#include <optional>

#include "platform/SignInClient.h"
#include "platform/desktop/play/LocalRecord.h"

namespace engine {
class TextTables;
} // namespace engine

namespace platform {

class AlertPanel;
class DesktopPanels;
class Replies;
struct DesktopSettings;

/// The one account of this computer. It signs in silently unless the player has signed out.
class LocalAccount final : public SignInClient {
public:
    LocalAccount(DesktopPanels& panels, Replies& replies, const DesktopSettings& settings,
                 const engine::TextTables& texts, engine::Storage& storage, engine::Log& log);

    bool IsAvailable() const override { return true; }
    void MakeAvailable(ResultCallback onResult) override;

    bool IsSignedIn() const override { return _isSignedIn.value_or(false); }
    void SignInSilently(ResultCallback onResult) override;
    void SignInInteractively(ResultCallback onResult) override;
    /// Says so in a dialog, since the game itself shows no sign of it.
    void SignOut() override;

private:
    void SignIn(const ResultCallback& onResult);
    void SetSignedIn(bool isSignedIn);

    AlertPanel& _panel;
    Replies& _replies;
    const DesktopSettings& _settings;
    const engine::TextTables& _texts;
    /// Empty until the first sign-in.
    std::optional<bool> _isSignedIn;
    LocalRecord _record;
};

} // namespace platform
