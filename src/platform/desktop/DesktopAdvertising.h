#pragma once

#include "platform/Advertising.h"

namespace engine {
class Clock;
} // namespace engine

namespace platform {

class DesktopPanels;
class VideoPanel;
struct DesktopSettings;

/// Plays the game's own short card for every placement, and then rests for a while.
class DesktopAdvertising final : public Advertising {
public:
    DesktopAdvertising(DesktopPanels& panels, const DesktopSettings& settings, const engine::Clock& clock);

    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::string_view, bool) override { _isInitialized = true; }

    bool IsReady(std::string_view placementId) const override;
    bool Show(std::string_view placementId, FinishCallback onFinished) override;

private:
    VideoPanel& _panel;
    const DesktopSettings& _settings;
    const engine::Clock& _clock;
    bool _isInitialized = false;
    /// In unscaled time.
    float _readyTime = 0;
};

} // namespace platform
