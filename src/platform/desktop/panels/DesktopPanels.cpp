/*
 * Connects the three panels to their canvas and drives them once a frame. Tick first gives the
 * back key to the top panel, then works out whether to catch taps, and lastly moves the video on.
 */
#include "platform/desktop/panels/DesktopPanels.h"

#include "engine/base/Clock.h"
#include "engine/binding/ContextHolder.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopSettings.h"

namespace platform {
namespace {

/// Seconds, as long as a window takes to close.
constexpr float CatchDuration = 0.4f;

} // namespace

DesktopPanels::DesktopPanels(engine::Scene& scene, const DesktopSettings& settings, Replies& replies,
                             engine::Input& input, const engine::Clock& clock)
    : Alert(replies), _input(input), _clock(clock) {
    Add("Leaderboard", Leaderboard);
    Add("Video", Video);
    Add("Alert", Alert);
    scene.Instantiate(settings.Panels, "DesktopPanels").RequireComponent<engine::ContextHolder>().SetContext(*this);
}

void DesktopPanels::Tick() {
    if (Panel* top = TopPanel(); top && _input.IsBackDown()) {
        // Taken, so that whatever reads the back key later in the frame does not act on it too.
        _input.TakeBack();
        top->Dismiss();
    }
    // Looked up again, because Dismiss may just have closed the top panel or uncovered another.
    const bool isShowing = TopPanel() != nullptr;
    // Starts when the last panel goes: closed at 10.0 seconds, taps are caught until 10.4.
    if (_wasShowing && !isShowing)
        _catchUntil = _clock.UnscaledTime() + CatchDuration;
    _wasShowing = isShowing;
    IsCatching.Set(!isShowing && _clock.UnscaledTime() < _catchUntil);
    // A video that ends here is noticed as closed in the next Tick.
    Video.Advance(_clock.UnscaledDeltaTime());
}

// Searches from the top down, so an alert over a video is dismissed first.
Panel* DesktopPanels::TopPanel() {
    for (Panel* panel : std::initializer_list<Panel*>{&Alert, &Video, &Leaderboard}) {
        if (panel->IsShow.Get())
            return panel;
    }
    return nullptr;
}

} // namespace platform
