#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Container;
} // namespace engine

namespace platform {

/// Binds every platform interface to its local stand-in. None of them needs a network.
struct DesktopInstaller {
    /// What the trusted clock reads in the first frame, in seconds since 1970.
    std::int64_t StartTime = 0;
    /// When set, it is handed the addresses in place of the system's opener.
    std::function<void(const std::string&)> OpenUrl;

    void operator()(engine::Container& container) const;
};

} // namespace platform
