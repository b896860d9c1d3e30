/*
 * Carries out the steps of `Disk` with POSIX and C library calls. Reading, writing and syncing
 * each open a descriptor of their own and close it on return, so nothing is carried from one call
 * to the next.
 */
#include "engine/storage/LocalDisk.h"

#include <array>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "engine/storage/FileDescriptor.h"

namespace engine {

namespace {

/// No save comes near this size, so a larger file is not worth the memory.
constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

// Call this straight after the failing call. The result is built before a local descriptor is
// closed, so close cannot change the errno that is reported.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

} // namespace

bool LocalDisk::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::error_code LocalDisk::Read(const std::string& path, std::string& content) {
    const FileDescriptor file(path, O_RDONLY);
    if (!file.IsOpen())
        return LastError();
    content.clear();
    std::array<char, 4096> buffer;
    // A read may return fewer bytes than asked for, and 0 means the end. A file of exactly the
    // limit still passes, because the next read returns 0; one byte more ends the loop.
    while (content.size() <= MaxFileBytes) {
        const ssize_t count = read(file.Number(), buffer.data(), buffer.size());
        if (count <= 0)
            return count == 0 ? std::error_code{} : LastError();
        content.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return std::make_error_code(std::errc::file_too_large);
}

std::error_code LocalDisk::Write(const std::string& path, std::string_view content) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen())
        return LastError();
    // A write may take only a part of the content, so the rest is offered again from where it
    // stopped.
    while (!content.empty()) {
        const ssize_t count = write(file.Number(), content.data(), content.size());
        if (count < 0)
            return LastError();
        content.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

std::error_code LocalDisk::Sync(const std::string& path) {
    // Opened read-only because a directory cannot be opened for writing, and this has to work for
    // directories too.
    const FileDescriptor file(path, O_RDONLY);
    return file.IsOpen() && fsync(file.Number()) == 0 ? std::error_code{} : LastError();
}

std::error_code LocalDisk::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : LastError();
}

} // namespace engine
