#pragma once

#include <functional>
#include <string>

namespace platform {

/// How a request to the play services ended.
struct ServiceResult {
    /// 0 for a success.
    int StatusCode = 0;
    std::string ErrorMessage;

    bool IsSuccess() const { return StatusCode == 0; }
};

/// Called once, in a later frame than the request.
using ResultCallback = std::function<void(const ServiceResult&)>;

} // namespace platform
