/*
 * Keeps threads waiting on one queue of tasks. `ForEach` queues helpers there but also works
 * through the indices itself, so it gets done even when no worker is free, and a job can call it
 * again. Caller and helpers share a `Batch`, whose `Next` hands out the indices and whose `Done`
 * tells when the last job has ended.
 */
#include "engine/render/atlas/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace engine {
namespace {

/// One call of `ForEach`, shared with the workers that help, some of which may come after it has returned.
struct Batch {
    Batch(const std::function<void(std::size_t)>& job, std::size_t count) : Job(job), Count(count) {}

    // Only a reference, which is enough: `ForEach` waits for all jobs, and a helper that comes
    // later draws an index past `Count` and never touches it.
    const std::function<void(std::size_t)>& Job;
    std::size_t Count;
    std::atomic<std::size_t> Next = 0;
    std::mutex Mutex;
    std::condition_variable Finished;
    std::size_t Done = 0;

    void Help() {
        std::size_t done = 0;
        for (std::size_t index = Next++; index < Count; index = Next++) {
            Job(index);
            ++done;
        }
        if (done == 0)
            return;
        const std::scoped_lock lock(Mutex);
        // The lock also makes what the jobs wrote visible to the waiting caller.
        Done += done;
        if (Done == Count)
            Finished.notify_all();
    }
};

} // namespace

// Raising the count to 2 first leaves one worker when the core count is 1 or unknown, which is
// reported as 0 and would wrap around.
WorkerPool::WorkerPool() : WorkerPool(std::max(std::thread::hardware_concurrency(), 2u) - 1) {}

WorkerPool::WorkerPool(std::size_t threads) {
    // `_threads` is the last member, so its threads are joined before the queue and the mutex they
    // use are destroyed.
    while (_threads.size() < threads)
        _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
}

void WorkerPool::ForEach(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (count == 0)
        return;
    const auto batch = std::make_shared<Batch>(job, count);
    const std::size_t helpers = std::min(count - 1, _threads.size());
    if (helpers > 0) {
        const std::scoped_lock lock(_mutex);
        for (std::size_t i = 0; i < helpers; ++i)
            _tasks.emplace_back([batch] { batch->Help(); });
    }
    _wake.notify_all();
    batch->Help();
    std::unique_lock lock(batch->Mutex);
    // The caller's own `Help` returns when no index is left to draw, while workers may still be
    // running theirs.
    batch->Finished.wait(lock, [&] { return batch->Done == count; });
}

void WorkerPool::Post(std::function<void()> task) {
    {
        const std::scoped_lock lock(_mutex);
        _tasks.push_back(std::move(task));
    }
    _wake.notify_one();
}

void WorkerPool::Work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [this] { return !_tasks.empty(); })) {
        std::function<void()> task = std::move(_tasks.front());
        _tasks.pop_front();
        // The task runs unlocked, so other workers can go on and the task itself can call `Post`
        // or `ForEach`, which take this mutex.
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace engine
