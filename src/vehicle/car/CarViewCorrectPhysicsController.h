#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Log;
class Tweens;
} // namespace engine

namespace game {

class CarView;
struct CarSettings;
struct CoreStateData;
struct PlayerControllerSettings;
struct PlayerStateData;

/// Steadies the car in use: damps its turning while all wheels are on the road, frees it in the air, and brings back a
/// wheel that has strayed from its mount.
class CarViewCorrectPhysicsController final : public engine::FixedTickable {
public:
    CarViewCorrectPhysicsController(PlayerControllerSettings& settings, PlayerStateData& playerStateData,
                                    CoreStateData& coreStateData, engine::Lifecycle& lifecycle, engine::Tweens& tweens,
                                    engine::Log& log);

    /// Takes over a car that has just been built, from the start.
    void SetupCar(const CarView& car);
    void SetActive(bool isActive) { _isActive = isActive; }

    void FixedTick() override;

private:
    void UpdateAngularDrag();
    void RampAngularDrag(float drag, float seconds);
    void SnapWheelsBack() const;

    const CarSettings& _carSettings;
    PlayerStateData& _playerStateData;
    CoreStateData& _coreStateData;
    engine::Tweens& _tweens;
    const CarView* _car = nullptr;
    bool _isActive = false;
    bool _isOnRoad = false;
    engine::Tween _dragTween;
    engine::Tween _dragResetDelay;
};

} // namespace game
