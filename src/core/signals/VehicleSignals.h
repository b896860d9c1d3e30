#pragma once

namespace game {

/// All wheels have come to touch the road, or no longer do.
struct SignalGameCarWheelsCollideRoad {
    bool IsWheelsCollideRoad = false;
};

/// The vehicle took off or landed.
struct SignalGamePlayerAirChange {
    bool IsAir = false;
};

/// The flight earned another air-time bonus.
struct SignalGamePlayerAir {
    /// The bonuses of this flight so far.
    int AirCount = 0;
};

/// The vehicle turned a somersault.
struct SignalGamePlayerSpin {
    /// The spins of this flight, this one included.
    int SpinsCount = 0;
};

/// The vehicle has stayed off the screen for too long.
struct SignalGamePlayerLeftScreen {};

/// The vehicle has not gained a metre for several seconds.
struct SignalGamePlayerMoveWarning {};

} // namespace game
