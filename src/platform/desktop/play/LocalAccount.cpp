/*
 * Imitates an account service with one remembered flag. Silent sign-in follows the flag,
 * interactive sign-in asks in the alert panel, and signing out clears it. Callbacks run in a later
 * frame; success is an empty result, while a refusal carries a code and a text.
 */
#include "platform/desktop/play/LocalAccount.h"

#include <nlohmann/json.hpp>

#include "engine/text/TextTables.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/Replies.h"
#include "platform/desktop/panels/DesktopPanels.h"

namespace platform {

namespace {

constexpr int SignInRequired = 1;
constexpr int SignInCancelled = 2;

} // namespace

// The lambda fills the flag from the stored record; until it has run, the flag stays unset.
LocalAccount::LocalAccount(DesktopPanels& panels, Replies& replies, const DesktopSettings& settings,
                           const engine::TextTables& texts, engine::Storage& storage, engine::Log& log)
    : _panel(panels.Alert),
      _replies(replies),
      _settings(settings),
      _texts(texts),
      _record(
          storage, "account.json",
          [this](const nlohmann::json& json) { _isSignedIn = json.at("IsSignedIn").get<bool>(); }, log) {}

void LocalAccount::MakeAvailable(ResultCallback onResult) {
    _replies.Post([onResult] { onResult({}); });
}

void LocalAccount::SignInSilently(ResultCallback onResult) {
    _replies.Post([this, onResult] {
        // An unset flag counts as signed in, so a player with no record gets in without being
        // asked. Just an earlier sign-out leads to the refusal.
        if (_isSignedIn.value_or(true))
            SignIn(onResult);
        else
            onResult({SignInRequired, "the player has signed out"});
    });
}

void LocalAccount::SignInInteractively(ResultCallback onResult) {
    const Alert alert{.Title = _texts.Localize("TK_DESKTOP_SIGN_IN_TITLE"),
                      .Message = _texts.Localize("TK_DESKTOP_SIGN_IN_DESC"),
                      .Negative = _texts.Localize("TK_DESKTOP_CANCEL"),
                      .Positive = _texts.Localize("TK_DESKTOP_SIGN_IN_CONFIRM")};
    _panel.Show(alert, _settings.AccountPicture, [this, onResult](std::optional<AlertButton> button) {
        // A dismissed alert brings no button, which differs from Positive and so counts as
        // cancelled.
        if (button == AlertButton::Positive)
            SignIn(onResult);
        else
            onResult({SignInCancelled, "the player has cancelled"});
    });
}

void LocalAccount::SignOut() {
    // Recorded before the notice shows, so signing out does not depend on how the alert is closed.
    // The alert gets no callback, as there is nothing left to decide.
    SetSignedIn(false);
    _panel.Show({.Title = _texts.Localize("TK_DESKTOP_SIGNED_OUT_TITLE"),
                 .Message = _texts.Localize("TK_DESKTOP_SIGNED_OUT_DESC"),
                 .Positive = _texts.Localize("TK_DESKTOP_OK")},
                _settings.AccountPicture);
}

// The common end of both ways in. The flag is set first, so the callback already finds the player
// signed in.
void LocalAccount::SignIn(const ResultCallback& onResult) {
    SetSignedIn(true);
    onResult({});
}

// Changes the flag and its record together, so that the next start finds the same state.
void LocalAccount::SetSignedIn(bool isSignedIn) {
    _isSignedIn = isSignedIn;
    _record.Write({{"IsSignedIn", isSignedIn}});
}

} // namespace platform
