#pragma once

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/render/Drawable.h"
#include "engine/render/particles/Particle.h"
#include "engine/render/particles/ParticleCollision.h"
#include "engine/render/particles/ParticleSettings.h"

namespace engine {

/// Emits and draws particles. Playing, stopping and clearing also reach every system on the objects beneath it.
/// Switching it off stops and clears it.
class ParticleSystem final : public Drawable {
public:
    /// Starts emitting from the beginning; live particles stay. A loop that is already running just goes on.
    void Play();
    /// Stops emitting; live particles die out.
    void Stop();
    void StopAndClear();
    void Clear();

    bool IsEmitting() const { return _isEmitting; }
    /// Whether it or a system beneath it still emits or has particles.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// These three change this system alone, and only for particles not yet born.
    void SetDuration(float seconds);
    void SetStartLifetime(float min, float max) { _settings.Lifetime = {min, max}; }
    void SetStartColor(Color color) { _settings.Colors = {color}; }

    /// The hits of one frame; raised only when there are any.
    Event<const std::vector<ParticleCollision>&> Collided;

    void Draw(Painter& painter) override;
    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// This system and those beneath it.
    std::vector<ParticleSystem*> Family() const;
    void StartEmitting();
    void Simulate(float seconds);
    void Collide(Particle& particle, Vec2 from);
    void EmitDue(float seconds);
    /// Births are spread back along `travel`, the way the object has come in this frame.
    void Emit(int count, Vec2 travel);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    std::vector<ParticleCollision> _collisions;
    std::optional<Vec2> _lastPosition;
    float _time = 0;
    float _owed = 0; ///< the fraction of a particle that the rates have earned
    bool _isEmitting = false;
    bool _needsPrewarm = false;
    bool _hasPlayed = false;
};

} // namespace engine
