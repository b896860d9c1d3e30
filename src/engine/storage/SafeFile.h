#pragma once

#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

class Disk;
class Log;

/// A file that holds either its old or its new content whenever the power fails, and recovers from damage.
///
/// The content before the latest write is kept as "<name>.bak". Used by one thread at a time.
class SafeFile final {
public:
    using Validator = std::function<bool(const std::string& content)>;

    SafeFile(Disk& disk, std::string directory, const std::string& name);

    /// The newest content that `isValid` accepts, if any. A file that it refuses, or that cannot be read, is set aside
    /// as "<name>.damaged-N" and logged. Call this before the first `Write`.
    std::optional<std::string> Read(const Validator& isValid, Log& log);

    /// Returns once the content is on the disk. After a failure `Read` finds the old content or the new one.
    std::error_code Write(const std::string& content);
    /// As `Write`, and the backup holds the new content too: nothing that the file held before can be found again.
    std::error_code Rewrite(const std::string& content);

private:
    /// The file itself or its backup.
    struct Copy {
        std::string Path;
        /// Damaged and still under its own name, where a write would destroy what may be rescued from it.
        bool IsDamaged = false;
    };

    std::optional<std::string> ReadCopy(Copy& copy, const Validator& isValid, Log& log);
    std::error_code SetAsideIfDamaged(Copy& copy);
    std::error_code Replace(Copy& copy, const std::string& content);
    std::error_code Written(const std::string& content, std::error_code error);

    Disk& _disk;
    std::string _directory;
    Copy _file;
    Copy _backup;
    std::optional<std::string> _lastGood;
};

} // namespace engine
