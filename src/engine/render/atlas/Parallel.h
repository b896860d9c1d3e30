#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Calls `job` once for each index below `count`, on as many threads as there are cores, and waits for all of them.
void RunOnAllCores(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace engine
