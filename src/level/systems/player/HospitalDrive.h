#pragma once

namespace game {

/// The scripted drive to the hospital keeps the vehicle's body this many of its heights above the road.
inline constexpr float HospitalDriveClearance = 0.6f;

} // namespace game
