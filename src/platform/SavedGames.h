#pragma once

#include <functional>
#include <string>

#include "engine/base/Enum.h"

namespace platform {

ENGINE_ENUM(SavedGameStatus, Success, AuthenticationError, InternalError);

/// A saved game that has been opened.
struct SavedGameMetadata {
    std::string Name;
    std::string Description;
};

/// Named records that the play services keep for the signed-in player. Every request is answered in a later frame.
class SavedGames {
public:
    using MetadataCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    /// The bytes are empty when nothing has been saved yet.
    using ReadCallback = std::function<void(SavedGameStatus, const std::string& bytes)>;

    virtual ~SavedGames() = default;

    virtual bool IsAuthenticated() const = 0;
    /// Of two versions in conflict, the one with the longer playtime is kept.
    virtual void Open(const std::string& name, MetadataCallback onOpened) = 0;
    virtual void Read(const SavedGameMetadata& game, ReadCallback onRead) = 0;
    /// The bytes are UTF-8 text.
    virtual void Commit(const SavedGameMetadata& game, const std::string& bytes, MetadataCallback onWritten) = 0;
    /// Forgets every saved game of the player at once, signed in or not; a request under way writes nothing after it.
    virtual void DeleteAll() = 0;
};

} // namespace platform
