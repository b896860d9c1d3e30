/*
 * Shares the indices of a loop among short-lived threads through one atomic counter, so a thread
 * that draws quick jobs takes more of them.
 */
#include "engine/render/atlas/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

void RunOnAllCores(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            job(index);
    };
    // The core count may be reported as 0; then no worker starts and the caller does all the work.
    const std::size_t threads = count > 1 ? std::min<std::size_t>(count, std::thread::hardware_concurrency()) : 1;
    // Declared after `next` and `work`, so the threads are joined before what they refer to goes.
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < threads)
        workers.emplace_back(work);
    work();
}

} // namespace engine
