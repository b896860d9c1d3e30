/*
 * Serves saved games from a map in memory that is loaded once from a JSON file. Results are worked
 * out at the time of the call, and only their delivery goes through the posted replies. Access
 * follows the account's sign-in state, asked anew on each call.
 */
#include "platform/desktop/play/LocalSavedGames.h"

#include <nlohmann/json.hpp>

#include "platform/SignInClient.h"
#include "platform/desktop/Replies.h"

namespace platform {

LocalSavedGames::LocalSavedGames(const SignInClient& account, Replies& replies, engine::Storage& storage,
                                 engine::Log& log)
    : _account(account),
      _replies(replies),
      _record(
          storage, "saved-games.json", [this](const nlohmann::json& json) { _games = json.get<Games>(); }, log) {}

bool LocalSavedGames::IsAuthenticated() const {
    return _account.IsSignedIn();
}

void LocalSavedGames::Open(const std::string& name, MetadataCallback onOpened) {
    _replies.Post(
        std::bind_front(std::move(onOpened), AccessStatus(), SavedGameMetadata{.Name = name, .Description = name}));
}

void LocalSavedGames::Read(const SavedGameMetadata& game, ReadCallback onRead) {
    // A name without a saved game still succeeds, with an empty string. The check also keeps `at`
    // from throwing.
    const bool hasBytes = IsAuthenticated() && _games.contains(game.Name);
    _replies.Post(std::bind_front(std::move(onRead), AccessStatus(), hasBytes ? _games.at(game.Name) : std::string()));
}

void LocalSavedGames::Commit(const SavedGameMetadata& game, const std::string& bytes, MetadataCallback onWritten) {
    if (IsAuthenticated()) {
        _games[game.Name] = bytes;
        _record.Write(_games);
    }
    // Writing happens in the background, so this reports a failure known by now, not the outcome
    // of the write just submitted. Such a failure takes precedence over a missing sign-in.
    const SavedGameStatus status = _record.HasFailed() ? SavedGameStatus::InternalError : AccessStatus();
    _replies.Post(std::bind_front(std::move(onWritten), status, game));
}

void LocalSavedGames::DeleteAll() {
    _games.clear();
    _record.Rewrite(_games);
}

SavedGameStatus LocalSavedGames::AccessStatus() const {
    return IsAuthenticated() ? SavedGameStatus::Success : SavedGameStatus::AuthenticationError;
}

} // namespace platform
