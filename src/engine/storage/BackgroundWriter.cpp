/*
 * Writes the latest submitted content to a file on a thread of its own. Submitting only replaces
 * the pending content under the mutex, so values that are overtaken before their turn are never
 * written. The thread takes the content, writes it without the lock and rests.
 */
#include "engine/storage/BackgroundWriter.h"

#include <chrono>
#include <utility>

namespace engine {

namespace {

/// The rest after a write. It spares the disk while a value changes in every frame, and paces the retries.
constexpr std::chrono::milliseconds WriteInterval{400};

} // namespace

// The thread starts here at once, so the members that `Run` uses must be declared before it.
BackgroundWriter::BackgroundWriter(SafeFile file) : _file(std::move(file)), _thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    Finish();
}

void BackgroundWriter::Submit(std::string content) {
    const std::lock_guard lock(_mutex);
    _pending = std::move(content);
    _wakeUp.notify_one();
}

void BackgroundWriter::SubmitRewrite(std::string content) {
    const std::lock_guard lock(_mutex);
    _pending = std::move(content);
    // A later `Submit` leaves this set, so the content that replaces this one is rewritten too.
    _isPendingRewrite = true;
    _wakeUp.notify_one();
}

void BackgroundWriter::Finish() {
    {
        const std::lock_guard lock(_mutex);
        _isFinishing = true;
        _wakeUp.notify_one();
    }
    // Allows a second call, such as the one from the destructor.
    if (_thread.joinable())
        _thread.join();
}

std::error_code BackgroundWriter::FirstError() const {
    const std::lock_guard lock(_mutex);
    return _firstError;
}

void BackgroundWriter::Run() {
    std::unique_lock lock(_mutex);
    for (bool isLastRound = false; !isLastRound;) {
        _wakeUp.wait(lock, [this] { return _pending || _isFinishing; });
        // Read before the write, which releases the lock: a finish requested meanwhile gets
        // another round for what is still pending.
        isLastRound = _isFinishing;
        if (_pending)
            WritePending(lock);
        // Only finishing cuts the rest short; new content waits for its end.
        _wakeUp.wait_for(lock, WriteInterval, [this] { return _isFinishing; });
    }
}

void BackgroundWriter::WritePending(std::unique_lock<std::mutex>& lock) {
    // Moved out, so that newer content can be submitted during the write.
    std::string content = *std::exchange(_pending, std::nullopt);
    const bool isRewrite = std::exchange(_isPendingRewrite, false);
    lock.unlock();
    const std::error_code error = isRewrite ? _file.Rewrite(content) : _file.Write(content);
    lock.lock();
    if (error && !_firstError)
        _firstError = error;
    // The failed content is tried again only if nothing newer has come in.
    if (error && !_pending)
        _pending = std::move(content);
    // A failed rewrite stays a rewrite, even for newer content.
    if (error)
        _isPendingRewrite = _isPendingRewrite || isRewrite;
}

} // namespace engine
