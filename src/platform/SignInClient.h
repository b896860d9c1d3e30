#pragma once

#include "platform/ServiceResult.h"

namespace platform {

/// The player's account with the play services.
class SignInClient {
public:
    virtual ~SignInClient() = default;

    /// The play services are installed on this device.
    virtual bool IsAvailable() const = 0;
    virtual void MakeAvailable(ResultCallback onResult) = 0;

    /// True from the first frame on when the account is remembered from the last start.
    virtual bool IsSignedIn() const = 0;
    /// Shows nothing to the player, and fails where it would have to.
    virtual void SignInSilently(ResultCallback onResult) = 0;
    virtual void SignInInteractively(ResultCallback onResult) = 0;
    virtual void SignOut() = 0;
};

} // namespace platform
