/*
 * Ties a directory on disk to an object's lifetime through mkdtemp() and remove_all().
 */
#include "engine/data/TemporaryDirectory.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

TemporaryDirectory::TemporaryDirectory() : _path(std::filesystem::temp_directory_path() / "game-XXXXXX") {
    // mkdtemp() writes the unique name over the X characters in `_path` itself.
    if (!mkdtemp(_path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + _path);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace engine
