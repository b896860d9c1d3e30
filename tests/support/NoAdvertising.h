#pragma once

#include "platform/Advertising.h"

/// A platform that the advertising service does not support.
struct NoAdvertising final : platform::Advertising {
    bool IsSupported() const override { return false; }
    bool IsInitialized() const override { return false; }
    void Initialize(std::string_view, bool) override {}
    bool IsReady(std::string_view) const override { return false; }
    bool Show(std::string_view, FinishCallback) override { return false; }
};
