/*
 * Collects lines in memory and writes them in batches from its own thread. The mutex guards just
 * the waiting text: Run takes the whole batch and releases the lock before touching the disk, so
 * Append does not wait for a write.
 */
#include "platform/desktop/analytics/BoundedLineFile.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/storage/LocalDisk.h"

namespace platform {

BoundedLineFile::BoundedLineFile(std::string path, std::size_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes), _thread([this](const std::stop_token& stop) { Run(stop); }) {}

void BoundedLineFile::Append(const std::string& line) {
    if (_path.empty())
        return;
    const std::lock_guard lock(_mutex);
    _waiting.append(line).push_back('\n');
    _wakeUp.notify_one();
}

void BoundedLineFile::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // The wait returns the predicate's value even after a stop request, so a last batch is still
    // written and the loop ends when nothing waits.
    while (_wakeUp.wait(lock, stop, [this] { return !_waiting.empty(); })) {
        const std::string lines = std::exchange(_waiting, {});
        lock.unlock();
        Write(lines);
        lock.lock();
    }
}

void BoundedLineFile::Write(const std::string& lines) const {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(_path).parent_path(), error);
    // A file that does not exist yet sets the error and counts as 0 bytes.
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    if ((error ? 0 : size) + lines.size() <= _maxBytes)
        std::ofstream(_path, std::ios::app | std::ios::binary) << lines;
    else
        RewriteNewerHalf(lines);
}

void BoundedLineFile::RewriteNewerHalf(const std::string& lines) const {
    engine::LocalDisk disk;
    std::string content;
    disk.Read(_path, content);
    content += lines;
    // Cuts just after a line break. With a limit of 100 and 120 bytes of content the search starts
    // at 120 - 51 = 69, so at most 50 bytes remain. The extra 1 lets a line that begins exactly at
    // the half survive. The last character is a line break, so the search finds one.
    content.erase(0, content.find('\n', content.size() - std::min(content.size(), _maxBytes / 2 + 1)) + 1);

    const std::string temporary = _path + ".tmp";
    // The old file stays in place unless the temporary one was written.
    if (!disk.Write(temporary, content))
        disk.Rename(temporary, _path);
}

} // namespace platform
