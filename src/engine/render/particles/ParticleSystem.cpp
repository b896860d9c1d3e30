/*
 * Simulates and draws particles, with emission driven by rates, distance travelled and timed
 * bursts. Starting only sets flags and resets timers; the work happens once a frame in
 * `LateUpdate`, which prewarms if asked, advances time, reports the collected hits and may switch
 * the object off. Within a step, live particles move and collide, the dead are removed, and then
 * new ones are born. Play state is kept per system, while the public controls walk the whole
 * family.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float PrewarmStep = 0.1f;
constexpr float ShortestDuration = 0.01f;
/// World units in one frame beyond which an object was put elsewhere rather than moved.
constexpr float LongestTravel = 3;
/// Keeps a bounced particle clear of the surface.
constexpr float SurfaceGap = 0.01f;

} // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family())
        system->StartEmitting();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family())
        system->_isEmitting = false;
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family())
        system->_particles.clear();
}

bool ParticleSystem::IsAlive() const {
    // Starting a family can mark a system as emitting that is disabled and so never steps. Without
    // the check on its running state it would keep the family alive for good.
    return std::ranges::any_of(Family(), [](const ParticleSystem* system) {
        return system->IsActiveAndEnabled() && (system->_isEmitting || !system->_particles.empty());
    });
}

void ParticleSystem::SetDuration(float seconds) {
    _settings.Duration = std::max(seconds, ShortestDuration);
}

void ParticleSystem::Draw(Painter& painter) {
    if (_particles.empty())
        return;
    const Mat4 spaceToWorld = _settings.IsLocal ? Transform().Matrix() : Mat4(1);
    painter.SetAdditive(_settings.IsAdditive);
    for (const Particle& particle : _particles)
        particle.Draw(painter, _settings, spaceToWorld);
}

void ParticleSystem::Load(Fields& fields) {
    Drawable::Load(fields);
    _settings.Load(fields);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (_settings.PlaysOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _particles.clear();
    _isEmitting = false;
    // After being switched on again, the object is not taken for finished until the system has
    // played once more.
    _hasPlayed = false;
}

void ParticleSystem::LateUpdate() {
    // Runs whole steps until the longest lifetime is covered: with a maximum of 0.25 there are
    // three steps, 0.3 seconds in all. The flag is cleared first, so this happens once per start.
    if (std::exchange(_needsPrewarm, false)) {
        for (float time = 0; time < _settings.Lifetime.Max; time += PrewarmStep)
            Simulate(PrewarmStep);
    }
    const float seconds =
        _settings.IsUnscaled ? GetEngine().Clock().UnscaledDeltaTime() : GetEngine().Clock().DeltaTime();
    if (seconds > 0)
        Simulate(seconds);
    // The list is emptied before the handlers run, so each hit is reported once. Hits from
    // prewarming are in the same event.
    if (!_collisions.empty())
        Collided.Raise(std::exchange(_collisions, {}));
    // `_hasPlayed` keeps an object whose system has not started yet from being switched off at
    // once. The system's own particles are checked before the costlier walk through the family.
    if (_settings.DeactivatesAtEnd && _hasPlayed && _particles.empty() && !IsAlive())
        Object().SetActive(false);
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return Object().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::StartEmitting() {
    if (_isEmitting && _settings.Loops)
        return;
    _isEmitting = true;
    _hasPlayed = true;
    // Prewarming would age particles that are still live, so it is left out when there are any.
    _needsPrewarm = _settings.Prewarms && _particles.empty();
    _time = 0;
    _owed = 0;
    // With no last position, the first step after a start measures no travel, however far the
    // object moved while it was not emitting.
    _lastPosition.reset();
}

void ParticleSystem::Simulate(float seconds) {
    // Local particles keep positions relative to the object, so only those in world space are
    // tested.
    const bool collides = !_settings.IsLocal && _settings.CollidesWith.Bits != 0;
    for (Particle& particle : _particles) {
        const Vec2 from = particle.Position;
        particle.Advance(_settings, seconds);
        if (collides)
            Collide(particle, from);
    }
    // Removal comes after the collisions, so a particle ended by a hit goes in this same step.
    // Emission comes last, so newborns first move in the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (_isEmitting)
        EmitDue(seconds);
}

void ParticleSystem::Collide(Particle& particle, Vec2 from) {
    const ParticleRayCast& cast = GetEngine().Renderer().ParticleRays;
    const auto hit = cast ? cast(from, particle.Position, _settings.CollidesWith) : std::nullopt;
    if (!hit)
        return;
    _collisions.push_back(*hit);
    particle.Position = hit->Intersection + hit->Normal * SurfaceGap;
    // With a normal of (0, 1) and a bounce of 0.5, a velocity of (3, -4) becomes (1.5, 2). The
    // normal must have unit length.
    particle.Velocity = glm::reflect(particle.Velocity, hit->Normal) * _settings.Bounce;
    // A particle that does not bounce is aged to its end, and `Simulate` then removes it.
    if (_settings.Bounce == 0)
        particle.Age = particle.Lifetime;
}

void ParticleSystem::EmitDue(float seconds) {
    const Vec2 position = Transform().Position();
    Vec2 travel = position - std::exchange(_lastPosition, position).value_or(position);
    if (glm::length(travel) > LongestTravel)
        travel = Vec2(0);
    // The fraction is carried over: at a rate of 25 and steps of 0.1, the first step earns 2.5,
    // emits 2 and keeps 0.5, and the second reaches 3 and emits 3.
    _owed += _settings.Rate * seconds + _settings.RateOverDistance * glm::length(travel);
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Emit(due, _settings.IsLocal ? Vec2(0) : travel);

    for (const ParticleBurst& burst : _settings.Bursts) {
        // The window includes its start but not its end, so neighbouring steps never fire the same
        // burst twice in one cycle.
        if (burst.Time < _time || burst.Time >= _time + seconds)
            continue;
        Emit(static_cast<int>(burst.Count.At(GetEngine().Renderer().EffectRandom().Value()) + 0.5f), Vec2(0));
    }
    _time += seconds;
    if (_time < _settings.Duration)
        return;
    _time = 0;
    // A system that does not loop stops emitting here, but its live particles go on until they
    // die.
    _isEmitting = _settings.Loops;
}

void ParticleSystem::Emit(int count, Vec2 travel) {
    for (int i = 0; i < count && ParticleCount() < _settings.MaxParticles; ++i) {
        const Mat4 emitter = _settings.IsLocal ? Mat4(1) : Transform().Matrix();
        Particle particle = Particle::Born(_settings, emitter, GetEngine().Renderer().EffectRandom());
        // With a count of 4 and a travel of (2, 0), births lie 0, 0.5, 1 and 1.5 behind the
        // object, which avoids a clump at each frame's position.
        particle.Position -= travel * static_cast<float>(i) / static_cast<float>(count);
        if (particle.Lifetime > 0)
            _particles.push_back(particle);
    }
}

} // namespace engine
