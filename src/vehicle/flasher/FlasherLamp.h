#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Light;
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace game {

/// The show of the roof flasher: its blinking light, its particles and the trail behind the vehicle.
class FlasherLamp final : public engine::Component {
public:
    bool IsOn() const { return _isOn; }
    /// A flash, and shortly afterwards the blinking. When it is on already, a smaller flash.
    void SwitchOn();
    /// The light and the particles die away.
    void SwitchOff();
    /// Removes the lamp's particles at once; the trail stays.
    void ClearParticles();
    /// Greets a newly fitted flasher.
    void PlaySetup();

    void Load(engine::Fields& fields) override;

private:
    void StartBlinking();
    engine::Tween TweenLight(float intensity, float duration);

    engine::Light* _light = nullptr;
    engine::SceneObject* _litDome = nullptr;
    engine::ParticleSystem* _setupParticles = nullptr;
    engine::ParticleSystem* _activateParticles = nullptr;
    engine::ParticleSystem* _activateContinueParticles = nullptr;
    engine::ParticleSystem* _activeParticles = nullptr;
    engine::ParticleSystem* _bodyTrail = nullptr; ///< May be absent.
    bool _isOn = false;
    engine::Tween _blinkDelay;
    engine::Tween _blink;
    engine::Tween _fade;
};

} // namespace game
