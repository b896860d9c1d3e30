#pragma once

#include <string>

namespace platform {

/// Hands an address to the browser, or to whichever application takes its kind.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// Returns at once. When nothing can take the address, the player is told.
    virtual void Open(const std::string& url) = 0;
};

} // namespace platform
