/*
 * Holds an exclusive flock on the directory itself, from the constructor until the descriptor
 * closes with the object.
 */
#include "engine/storage/DirectoryLock.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>

namespace engine {

namespace {

FileDescriptor MakeAndOpen(const std::string& directory) {
    std::error_code reportedByTheFirstSave;
    std::filesystem::create_directories(directory, reportedByTheFirstSave);
    return {directory, O_RDONLY | O_DIRECTORY};
}

} // namespace

DirectoryLock::DirectoryLock(const std::string& directory) : _directory(MakeAndOpen(directory)) {
    // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK. Any other failure to open or lock
    // falls through.
    if (_directory.IsOpen() && flock(_directory.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw DirectoryInUseError("the game is already running with the data directory " + directory);
}

} // namespace engine
