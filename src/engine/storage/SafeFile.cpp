/*
 * Replaces a file by writing a temporary one, syncing it and renaming it into place, so that the
 * name never leads to half-written content. `Read` tries the file and then the backup, and
 * remembers what it accepted in `_lastGood`. `Write` puts that into the backup before it touches
 * the file. A damaged copy has to be moved away before its name is written again.
 */
#include "engine/storage/SafeFile.h"

#include "engine/base/Log.h"
#include "engine/storage/Disk.h"

namespace engine {

// The paths are built from members initialised before them, so the order of declaration in the
// class matters.
SafeFile::SafeFile(Disk& disk, std::string directory, const std::string& name)
    : _disk(disk), _directory(std::move(directory)), _file{_directory + "/" + name}, _backup{_file.Path + ".bak"} {}

std::optional<std::string> SafeFile::Read(const Validator& isValid, Log& log) {
    _lastGood = ReadCopy(_file, isValid, log);
    if (!_lastGood) {
        _lastGood = ReadCopy(_backup, isValid, log);
        if (_lastGood)
            log.Warning("Using the last good copy of {}", _file.Path);
    }
    return _lastGood;
}

std::error_code SafeFile::Write(const std::string& content) {
    // The backup is made from memory, not from the file, so damaged content cannot get into it.
    // With nothing good known, the existing backup stays. If the backup fails, the file is not
    // touched.
    std::error_code error = _lastGood ? Replace(_backup, *_lastGood) : std::error_code{};
    if (!error)
        error = Replace(_file, content);
    return Written(content, error);
}

// The file first: should the backup fail, the new content is still the one that is read.
std::error_code SafeFile::Rewrite(const std::string& content) {
    std::error_code error = Replace(_file, content);
    if (!error)
        error = Replace(_backup, content);
    return Written(content, error);
}

std::error_code SafeFile::Written(const std::string& content, std::error_code error) {
    if (error)
        return error;
    // Remembered before the sync, because the renames have already happened: even if the sync
    // fails, this is what the file now holds.
    _lastGood = content;
    return _disk.Sync(_directory);
}

std::optional<std::string> SafeFile::ReadCopy(Copy& copy, const Validator& isValid, Log& log) {
    if (!_disk.Exists(copy.Path))
        return std::nullopt;
    if (std::string content; !_disk.Read(copy.Path, content) && isValid(content))
        return content;
    // Marked before the attempt to move it. If the rename fails, the mark stays and `Replace`
    // tries again before it writes.
    copy.IsDamaged = true;
    const std::error_code error = SetAsideIfDamaged(copy);
    log.Warning("{} is damaged and {}", copy.Path, error ? "is left as it is" : "has been set aside");
    return std::nullopt;
}

std::error_code SafeFile::SetAsideIfDamaged(Copy& copy) {
    if (!copy.IsDamaged)
        return {};
    const std::string prefix = copy.Path + ".damaged-";
    int number = 1;
    // A rename would overwrite an earlier rescue, so the first free number is taken: with 1 and 2
    // present, the copy becomes 3.
    while (_disk.Exists(prefix + std::to_string(number)))
        ++number;
    const std::error_code error = _disk.Rename(copy.Path, prefix + std::to_string(number));
    copy.IsDamaged = static_cast<bool>(error);
    return error;
}

std::error_code SafeFile::Replace(Copy& copy, const std::string& content) {
    const std::string temporary = copy.Path + ".tmp";
    if (const std::error_code error = SetAsideIfDamaged(copy))
        return error;
    if (const std::error_code error = _disk.Write(temporary, content))
        return error;
    // Without this sync, a power cut after the rename could leave the name with content that never
    // reached the disk.
    if (const std::error_code error = _disk.Sync(temporary))
        return error;
    return _disk.Rename(temporary, copy.Path);
}

} // namespace engine
