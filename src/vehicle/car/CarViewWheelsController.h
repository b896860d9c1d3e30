#pragma once

#include <vector>

#include "engine/container/Lifecycle.h"
#include "vehicle/car/CarWheelData.h"

namespace game {

class CarView;
struct CoreStateData;

/// The drive of the car in use: pushes its grounded wheels along the ground and spins them, up to a speed, and brakes
/// them when the car rolls backwards.
class CarViewWheelsController final : public engine::FixedTickable {
public:
    CarViewWheelsController(engine::Lifecycle& lifecycle, CoreStateData& coreStateData);

    /// Takes over a car that has just been built.
    void SetupCar(const CarView& car);
    void SetActive(bool isActive) { _isActive = isActive; }
    /// Units a second.
    void SetSpeed(float speed) { _maxSpeed = speed; }
    /// The force on each wheel.
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    void Reset();

    void FixedTick() override;

private:
    void AddWheelForce(const CarWheelData& wheel) const;
    void AddWheelTorque(CarWheelData& wheel) const;

    CoreStateData& _coreStateData;
    engine::RigidBody* _body = nullptr;
    std::vector<CarWheelData> _wheels; ///< Their views point into it.
    bool _isActive = false;
    float _acceleration = 150;
    float _maxSpeed = 8;
};

} // namespace game
