/*
 * Shows a timed card in the video panel and passes on its result, one at a time and with a rest
 * after each.
 */
#include "platform/desktop/DesktopAdvertising.h"

#include "engine/base/Clock.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/panels/DesktopPanels.h"

namespace platform {

DesktopAdvertising::DesktopAdvertising(DesktopPanels& panels, const DesktopSettings& settings,
                                       const engine::Clock& clock)
    : _panel(panels.Video), _settings(settings), _clock(clock) {}

bool DesktopAdvertising::IsReady(std::string_view) const {
    return _isInitialized && !_panel.IsShow.Get() && _clock.UnscaledTime() >= _readyTime;
}

bool DesktopAdvertising::Show(std::string_view placementId, FinishCallback onFinished) {
    // A refusal in the settings shows only here: `IsReady` may be true and `Show` still return
    // false.
    if (!IsReady(placementId) || _settings.IsVideoRefused)
        return false;
    _panel.Show(_settings.VideoSeconds, [this, onFinished](ShowResult result) {
        // Counted from the end of the video: ending at 100 s with a wait of 30 s, it is ready at
        // 130 s.
        _readyTime = _clock.UnscaledTime() + _settings.VideoWaitSeconds;
        onFinished(result);
    });
    return true;
}

} // namespace platform
