#pragma once

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// The tuning shared by all wheeled vehicles.
struct CarSettings {
    float TorqueCorrectForce = 10;
    float MinTorqueCorrectForce = 20;
    float MaxTorqueCorrectForce = 70;
    float MaxLyingForce = 200;
    float LyingForce = 5;
    /// Where the ramp of the body's angular drag ends.
    float MaxAngularDrag = 1;
    /// The acceleration outside booster areas.
    float VehicleSpeedAcceleration = 150;
    /// The speed that a booster area adds.
    float SpeedBoostAreaSpeed = 20;
    /// The acceleration inside a booster area.
    float SpeedBoostAreaAcceletaion = 500;

    void Load(engine::Fields& fields);
};

} // namespace game
