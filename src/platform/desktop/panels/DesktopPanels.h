#pragma once

#include "engine/container/Lifecycle.h"
#include "platform/desktop/panels/AlertPanel.h"
#include "platform/desktop/panels/LeaderboardPanel.h"
#include "platform/desktop/panels/VideoPanel.h"

namespace engine {
class Clock;
class Input;
class Scene;
} // namespace engine

namespace platform {

struct DesktopSettings;

/// The stand-ins' panels, on a canvas of their own above the game's. It must tick before whatever reads the back key.
/// A panel vanishes at once, so for a double tap's time after it the canvas still catches taps, which would otherwise
/// reach what lay beneath its buttons.
class DesktopPanels final : public engine::DataContext, public engine::Tickable {
public:
    DesktopPanels(engine::Scene& scene, const DesktopSettings& settings, Replies& replies, engine::Input& input,
                  const engine::Clock& clock);

    void Tick() override;

    LeaderboardPanel Leaderboard;
    VideoPanel Video;
    AlertPanel Alert;
    engine::Property<bool> IsCatching{*this, "IsCatching"};

private:
    Panel* TopPanel();

    engine::Input& _input;
    const engine::Clock& _clock;
    bool _wasShowing = false;
    /// Unscaled seconds.
    float _catchUntil = 0;
};

} // namespace platform
