/*
 * Declares the car's view, which owns the wheel and pivot groups and the state of the back light.
 * The two controllers and the speed data are injected, and the controllers call back into the
 * public getters for the body, the wheels and the flags.
 */
#pragma once

#include "vehicle/VehicleView.h"

namespace engine {
class Light;
}

namespace game {

class CarViewCorrectPhysicsController;
class CarViewWheelsController;
struct PlayerSpeedData;

/// A vehicle with driven wheels.
class CarView final : public VehicleView {
public:
    const BodyGroup& Wheels() const { return _wheels; }
    bool IsUpdateWheelsCorrect() const { return _isUpdateWheelsCorrect; }
    bool IsUpdateAngularDragControl() const { return _isUpdateAngularDragControl; }

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    bool IsAnyOtherColliderTouchRoad() const override;
    void SetSimulated(bool isSimulated) override;
    void Reset(bool isResetRotation) override;

    void UpdateBackFlare();

    // Both lists are filled by Load and serve only to fill the groups in Construct; later steps
    // work on the groups.
    std::vector<engine::RigidBody*> _wheelsArray;
    std::vector<engine::RigidBody*> _wheelsPivotsArray;
    engine::Light* _backFlareLight = nullptr; ///< Lit while the car stands; may be absent.
    bool _isUpdateWheelsCorrect = true;
    bool _isUpdateAngularDragControl = true;
    // Passed on in OnEnable, whereas the two flags above are read in each moving step.
    bool _isUpdateWheelsControl = true;

    BodyGroup _wheels;
    BodyGroup _pivots;
    bool _wereAllWheelsOnRoad = false; ///< As last published.
    bool _isBackFlareLit = false;
    engine::Tween _flareTween;

    engine::Injected<CarViewCorrectPhysicsController> _correctController;
    engine::Injected<CarViewWheelsController> _wheelsController;
    engine::Injected<PlayerSpeedData> _speedData;
};

} // namespace game
