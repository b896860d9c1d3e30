#pragma once

namespace game {

class VehicleView;

/// The vehicle of the current run.
struct PlayerViewData {
    /// Null before the first run. Owned by the scene.
    VehicleView* Vehicle = nullptr;
};

} // namespace game
