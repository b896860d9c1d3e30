#pragma once

#include <map>

#include "platform/SavedGames.h"
#include "platform/desktop/play/LocalRecord.h"

namespace platform {

class Replies;
class SignInClient;

/// Keeps the saved games in a file of their own, which outlives the preferences. It is signed in with the account.
class LocalSavedGames final : public SavedGames {
public:
    LocalSavedGames(const SignInClient& account, Replies& replies, engine::Storage& storage, engine::Log& log);

    bool IsAuthenticated() const override;
    void Open(const std::string& name, MetadataCallback onOpened) override;
    void Read(const SavedGameMetadata& game, ReadCallback onRead) override;
    void Commit(const SavedGameMetadata& game, const std::string& bytes, MetadataCallback onWritten) override;
    void DeleteAll() override;

private:
    using Games = std::map<std::string, std::string>;

    SavedGameStatus AccessStatus() const;

    const SignInClient& _account;
    Replies& _replies;
    Games _games;
    LocalRecord _record;
};

} // namespace platform
