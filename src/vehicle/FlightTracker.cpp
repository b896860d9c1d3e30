/*
 * Compares each physics step with the one before to find the events of a flight.
 */
#include "vehicle/FlightTracker.h"

#include <cmath>
#include <utility>

namespace game {

FlightEvent FlightTracker::Step(bool isOnRoad, float rotation) {
    const bool wasOnRoad = std::exchange(_isOnRoad, isOnRoad);
    if (isOnRoad)
        return wasOnRoad ? FlightEvent::None : FlightEvent::Landing;
    // In the air without a known take-off, the first rotation becomes the reference and no event
    // is told.
    if (wasOnRoad || !_initialRotation) {
        _initialRotation = rotation;
        return wasOnRoad ? FlightEvent::TakeOff : FlightEvent::None;
    }
    if (std::abs(rotation - *_initialRotation) < SpinAngle)
        return FlightEvent::None;
    // The count starts afresh: from 10 degrees a spin is told at 255, and the next one at 500.
    // Turning backwards counts the same.
    _initialRotation = rotation;
    return FlightEvent::Spin;
}

} // namespace game
