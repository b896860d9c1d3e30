#pragma once

#include <stdexcept>
#include <string>

#include "engine/storage/FileDescriptor.h"

namespace engine {

/// Another copy of the game is using the data directory. The message is meant for the player.
class DirectoryInUseError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps other copies of the game out of a directory. The system lets go of the lock however the process ends.
class DirectoryLock final {
public:
    /// Makes the directory when it is missing; throws `DirectoryInUseError` when it is taken. One that cannot be made
    /// or locked stays unlocked, so that the game can still be played.
    explicit DirectoryLock(const std::string& directory);

private:
    /// The directory itself carries the lock: unlike a lock file, that works on a full or read-only disk.
    FileDescriptor _directory;
};

} // namespace engine
