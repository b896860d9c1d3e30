#pragma once

#include <memory>
#include <string>

#include "engine/storage/DirectoryLock.h"
#include "engine/storage/LocalDisk.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SafeFile.h"
#include "engine/storage/SignedPreferences.h"

namespace engine {

class BackgroundWriter;
class Log;

/// The player's data directory: the preferences, and the other files that outlive a start of the game.
class Storage final {
public:
    /// Locks the directory and reads the preferences. Throws `DirectoryInUseError` when another game has it.
    /// With an empty path nothing is saved.
    Storage(const std::string& directory, Log& log);
    /// Returns once the last changes are on the disk.
    ~Storage();

    engine::Preferences& Preferences() { return _preferences; }
    engine::SignedPreferences& SignedPreferences() { return _signedPreferences; }

    /// A file of the directory that is written as safely as the preferences. It must not outlive the storage.
    SafeFile OpenFile(const std::string& name);

    /// Deletes every preference, and the disk keeps no copy of them, not even the backup.
    void EraseAll();

    /// Ends a frame: its changes reach the disk together, within a second, without the caller waiting for them.
    void Commit();

private:
    void ReportFailure();

    std::string _directory;
    Log& _log;
    DirectoryLock _lock;
    LocalDisk _disk;
    engine::Preferences _preferences;
    engine::SignedPreferences _signedPreferences{_preferences};
    std::unique_ptr<BackgroundWriter> _writer;
    bool _isFailureReported = false;
};

} // namespace engine
