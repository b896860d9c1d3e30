#pragma once

#include <cstdint>

namespace platform {

/// The date and time, unmoved by changes of the device's clock during play.
class TrustedClock {
public:
    virtual ~TrustedClock() = default;

    /// Whole seconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t Now() const = 0;
};

} // namespace platform
