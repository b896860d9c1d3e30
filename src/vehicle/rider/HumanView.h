#pragma once

#include "vehicle/VehicleView.h"

namespace engine {
class Light;
}

namespace game {

class HumanViewPhysicsController;
class SoundManager;
struct PlayerControllerSettings;
struct PlayerSpeedData;

/// A vehicle with a rider and no drive in its wheels. The forward part of its steady force carries it along, and lets
/// go at the speed of the run.
class HumanView final : public VehicleView {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void FixedUpdate() override;

private:
    void Reset(bool isResetRotation) override;
    void SetFlasherActive(bool isActive) override;

    /// The share of its template's forward force that acts now; above 1 in a booster area.
    float Effort() const;

    engine::Light* _backFlareLight = nullptr;
    engine::Vec2 _forwardForce{0};

    engine::Injected<HumanViewPhysicsController> _physicsController;
    engine::Injected<SoundManager> _soundManager;
    engine::Injected<PlayerSpeedData> _speedData;
    engine::Injected<PlayerControllerSettings> _settings;
};

} // namespace game
