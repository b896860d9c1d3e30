/*
 * Pairs one open with one close; the permission bits count only when the caller's flags include
 * O_CREAT.
 */
#include "engine/storage/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

FileDescriptor::FileDescriptor(const std::string& path, int flags)
    : _number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}

FileDescriptor::~FileDescriptor() {
    if (IsOpen())
        close(_number);
}

} // namespace engine
