#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "engine/storage/SafeFile.h"

namespace engine {

/// Writes a `SafeFile` on a thread of its own, so that a slow disk never stalls a frame.
///
/// Content that is replaced before its turn is skipped. Content that could not be written is tried again.
class BackgroundWriter final {
public:
    explicit BackgroundWriter(SafeFile file);
    ~BackgroundWriter();

    void Submit(std::string content);
    /// Nothing written before survives this content, nor what replaces it before its turn: see `SafeFile::Rewrite`.
    void SubmitRewrite(std::string content);

    /// Makes a last attempt at what is still waiting, and ends the thread.
    void Finish();

    /// The first failure of any write so far.
    std::error_code FirstError() const;

private:
    void Run();
    void WritePending(std::unique_lock<std::mutex>& lock);

    SafeFile _file;
    mutable std::mutex _mutex;
    std::condition_variable _wakeUp;
    std::optional<std::string> _pending;
    bool _isPendingRewrite = false;
    std::error_code _firstError;
    bool _isFinishing = false;
    std::thread _thread;
};

} // namespace engine
