/*
 * Hands an alert to the desktop panel with the picture from the settings, and passes the player's
 * answer back.
 */
#pragma once

#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/panels/DesktopPanels.h"

namespace platform {

/// Shows alerts in a panel of the game's own style.
class DesktopAlertDialogs final : public AlertDialogs {
public:
    DesktopAlertDialogs(DesktopPanels& panels, const DesktopSettings& settings)
        : _panel(panels.Alert), _settings(settings) {}

    void Show(const Alert& alert, std::function<void(AlertButton)> onAnswer) override {
        _panel.Show(alert, _settings.AlertPicture, [onAnswer](std::optional<AlertButton> button) {
            // Without a value the dialog was closed by other means than its buttons, and the
            // caller must then hear nothing.
            if (button)
                onAnswer(*button);
        });
    }

private:
    AlertPanel& _panel;
    const DesktopSettings& _settings;
};

} // namespace platform
