#pragma once

#include <optional>

namespace game {

enum class FlightEvent { None, TakeOff, Landing, Spin };

/// Tells take-offs, landings and somersaults from the vehicle's contact and rotation in each physics step.
class FlightTracker final {
public:
    /// Degrees in one flight that count as a somersault; the road may turn the vehicle the rest of the way.
    static constexpr float SpinAngle = 245;

    /// `rotation` is in degrees, not wrapped.
    FlightEvent Step(bool isOnRoad, float rotation);
    /// Forgets the flight or the contact without an event; the next step on the road is a landing.
    void LoseContact() { *this = {}; }

private:
    bool _isOnRoad = false;
    std::optional<float> _initialRotation;
};

} // namespace game
