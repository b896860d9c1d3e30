#pragma once

#include "engine/signals/Subscriptions.h"
#include "road/RoadRun.h"

namespace engine {
class RigidBody;
}

/// A run that is up to speed, with a record of the vehicle's flights and the gestures that cause them.
class TestDrive final : public RoadRun {
public:
    explicit TestDrive(RoadRunOptions options = {});

    engine::RigidBody& Body();
    /// Degrees from upright, either way.
    float Tilt();
    bool IsOnRoad();
    /// False once the run has been lost.
    bool IsPlaying();
    /// The road has closed over its axles.
    bool IsBuried();
    /// The furthest that any part is from the middle of the vehicle.
    float Spread();

    /// Puts every road point at the start height; new road comes with hills, so it lasts only until the next switch.
    void LevelRoad();
    /// Drives on until the next road point is that many seconds ahead, and returns where the window shows it.
    engine::Vec2 ApproachPoint(float seconds);
    /// Stands it on its roof, at rest.
    void Overturn();
    /// Drags the road by a share of the window's height, and rests the finger before lifting it.
    void DragUp(engine::Vec2 from, float share, float seconds);
    /// The same, on a road point just as the vehicle passes it.
    void Flick(float share, float seconds);

    int TakeOffs = 0;
    int AirBonuses = 0;
    int Spins = 0;

private:
    engine::Subscriptions _subscriptions;
};
