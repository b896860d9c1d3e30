#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Threads that last as long as the pool, so that rasterising costs no new thread, and no new heap with it, each
/// time the atlas is filled.
class WorkerPool final {
public:
    /// One thread for each core but the caller's, which works too.
    WorkerPool();
    explicit WorkerPool(std::size_t threads);
    /// Waits for the tasks that have begun; those that have not are dropped.
    ~WorkerPool() = default;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    std::size_t Threads() const { return _threads.size(); }

    /// Calls `job` once for each index below `count`, on the calling thread and on any free worker, and returns when
    /// all calls have. A job may call this again.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& job);
    /// Runs the task on a worker, later.
    void Post(std::function<void()> task);

private:
    void Work(std::stop_token stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::function<void()>> _tasks;
    std::vector<std::jthread> _threads;
};

} // namespace engine
