#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class ShowResult { Finished, Skipped, Failed };

/// Shows videos that the player has asked for.
class Advertising {
public:
    using FinishCallback = std::function<void(ShowResult)>;

    virtual ~Advertising() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::string_view gameId, bool isTestMode) = 0;

    virtual bool IsReady(std::string_view placementId) const = 0;
    /// False, and no call back, when the placement has nothing to show. Otherwise it calls back once, in a later frame.
    virtual bool Show(std::string_view placementId, FinishCallback onFinished) = 0;
};

} // namespace platform
