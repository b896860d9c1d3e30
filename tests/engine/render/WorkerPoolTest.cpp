/*
 * Checks both ways to give the pool work, ForEach over a range of indices and Post for a single
 * task, and that either may call ForEach again from inside. The results are read right after
 * ForEach, which relies on its return meaning that all indices are done.
 */
#include "engine/render/atlas/WorkerPool.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <future>
#include <mutex>
#include <set>

namespace engine {
namespace {

TEST(WorkerPoolTest, CallsEachIndexOnceOnTheSameThreadsFillAfterFill) {
    WorkerPool workers(3);
    std::array<std::atomic<int>, 64> calls{};
    std::mutex mutex;
    std::set<std::thread::id> threads;
    for (int fill = 0; fill < 20; ++fill) {
        // As the atlas does: each picture of a fill is itself shared out in bands.
        workers.ForEach(8, [&](std::size_t picture) {
            workers.ForEach(8, [&](std::size_t band) {
                ++calls[picture * 8 + band];
                const std::scoped_lock lock(mutex);
                threads.insert(std::this_thread::get_id());
            });
        });
    }
    for (const std::atomic<int>& count : calls)
        EXPECT_EQ(count, 20);
    // The calling thread may do a share of the work itself, hence the one more.
    EXPECT_LE(threads.size(), workers.Threads() + 1);
}

TEST(WorkerPoolTest, RunsAPostedTaskOnAWorkerThatMayShareItOut) {
    WorkerPool workers(2);
    std::promise<int> done;
    workers.Post([&] {
        std::atomic<int> sum = 0;
        workers.ForEach(100, [&](std::size_t index) { sum += static_cast<int>(index); });
        done.set_value(sum);
    });
    EXPECT_EQ(done.get_future().get(), 4950);
}

} // namespace
} // namespace engine
