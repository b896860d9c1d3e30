#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

/// Appends lines to a file on a thread of its own. At its limit the file loses its older half, in whole lines.
/// Lines that cannot be written are lost without a word: nothing that the player has depends on them.
class BoundedLineFile final {
public:
    /// The file's directory is made when it is missing. With an empty path nothing is written.
    BoundedLineFile(std::string path, std::size_t maxBytes);

    /// Returns at once. What is still waiting is written before the object goes.
    void Append(const std::string& line);

private:
    void Run(const std::stop_token& stop);
    void Write(const std::string& lines) const;
    void RewriteNewerHalf(const std::string& lines) const;

    const std::string _path;
    const std::size_t _maxBytes;
    std::mutex _mutex;
    std::condition_variable_any _wakeUp;
    std::string _waiting;
    std::jthread _thread;
};

} // namespace platform
