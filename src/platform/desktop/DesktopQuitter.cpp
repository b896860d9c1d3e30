/*
 * Shows a confirmation alert and asks the engine to quit when the positive button is the answer;
 * any other answer leaves the game running.
 */
#include "platform/desktop/DesktopQuitter.h"

#include "engine/Engine.h"
#include "engine/text/TextTables.h"
#include "platform/AlertDialogs.h"

namespace platform {

void DesktopQuitter::Quit() {
    const Alert alert{.Title = _texts.Localize("TK_DESKTOP_QUIT_TITLE"),
                      .Message = _texts.Localize("TK_DESKTOP_QUIT_DESC"),
                      .Negative = _texts.Localize("TK_DESKTOP_QUIT_STAY"),
                      .Positive = _texts.Localize("TK_DESKTOP_QUIT_CONFIRM"),
                      .IsDestructive = true};
    // The callback holds this, so the quitter has to outlive the alert.
    _dialogs.Show(alert, [this](AlertButton button) {
        if (button == AlertButton::Positive)
            _engine.RequestQuit();
    });
}

} // namespace platform
