/*
 * Fills the settings from data in three groups: how the system plays, what a particle is given at
 * birth and what acts on it while it lives. Fields not required start from the defaults in the
 * struct, and values that cannot work are reported through the node that holds them.
 */
#include "engine/render/particles/ParticleSettings.h"

#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

void LoadPlayback(Fields& fields, ParticleSettings& settings) {
    fields.Read("Duration", settings.Duration);
    // Checked after reading, so the test covers both zero and negative lengths.
    if (settings.Duration <= 0)
        fields.Node().Fail("\"Duration\" must be positive");
    fields.Read("Loop", settings.Loops);
    fields.Read("PlayOnEnable", settings.PlaysOnEnable);
    fields.Read("Prewarm", settings.Prewarms);
    fields.Read("DeactivateAtEnd", settings.DeactivatesAtEnd);
    fields.Read("Unscaled", settings.IsUnscaled);
    fields.Read("Local", settings.IsLocal);
    fields.Read("Max", settings.MaxParticles);
    fields.Read("Rate", settings.Rate);
    fields.Read("RateOverDistance", settings.RateOverDistance);
    fields.Read("Bursts", settings.Bursts);
    // A shorthand for one burst at time 0, added after the list is read so that both can be used
    // together: two entries in Bursts and a Burst make three.
    if (FloatRange count; fields.Read("Burst", count))
        settings.Bursts.push_back({0, count});
}

// Except for the box, colours and sprites, these are ranges from which Particle::Born draws once
// per particle, so later changes affect only new particles.
void LoadBirth(Fields& fields, ParticleSettings& settings) {
    fields.Read("Box", settings.Box);
    fields.Read("Radius", settings.Radius);
    fields.Read("Direction", settings.Direction);
    fields.Read("Speed", settings.Speed);
    fields.Read("Lifetime", settings.Lifetime);
    fields.Read("Size", settings.Size);
    fields.Read("Rotation", settings.Rotation);
    fields.Read("Spin", settings.Spin);
    settings.Sprites = RequireSprites(fields);
    fields.Read("Colors", settings.Colors);
    // The default holds one colour, so leaving the field out passes and only an explicitly empty
    // list fails. Particle::Born picks from this list for every particle and needs at least one
    // entry.
    if (settings.Colors.empty())
        fields.Node().Fail("\"Colors\" must not be empty");
}

// Unlike the birth values, the forces and ramps here are not copied into particles;
// Particle::Advance and Particle::Draw read them from the settings each time.
void LoadLife(Fields& fields, ParticleSettings& settings) {
    fields.Read("Gravity", settings.Gravity);
    fields.Read("Drag", settings.Drag);
    fields.Read("Sway", settings.Sway);
    fields.Read("Flutter", settings.Flutter);
    fields.Read("Align", settings.IsAligned);
    fields.Read("Stretch", settings.Stretch);
    fields.Read("SizeOverLife", settings.SizeOverLife);
    fields.Read("AlphaOverLife", settings.AlphaOverLife);
    fields.Read("ColorOverLife", settings.ColorOverLife);
    fields.Read("Additive", settings.IsAdditive);
    fields.Read("CollidesWith", settings.CollidesWith);
    fields.Read("Bounce", settings.Bounce);
}

} // namespace

void ParticleBurst::Load(Fields& fields) {
    fields.Read("Time", Time);
    // A burst must say how many particles it emits, whereas its time may be left at 0.
    fields.Require("Count", Count);
}

void ParticleSettings::Load(Fields& fields) {
    LoadPlayback(fields, *this);
    LoadBirth(fields, *this);
    LoadLife(fields, *this);
}

} // namespace engine
