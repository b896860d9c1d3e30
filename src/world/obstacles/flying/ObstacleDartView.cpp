/*
 * Launches one part during the warning, with a trail behind it, and despawns it either when the
 * flight ends or after a hit has shrunk it.
 */
#include "world/obstacles/flying/ObstacleDartView.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

/// Seconds from the launch to the end of the warning.
constexpr float LaunchLead = 1.1f;
constexpr float FlightDuration = 3.5f;

} // namespace

void ObstacleDartView::Impact() {
    SetupImpactFlagDone();
    // Without this the sequence would go on moving the part while it shrinks.
    StopFlight();
    _trailParticles->Stop();
    Tweens().Scale(Renderer(), 0.0f, ScaleDownDuration).SetId(this).OnComplete([this] { Despawn(); });
}

void ObstacleDartView::Load(engine::Fields& fields) {
    ObstacleWarningChasePlayerView::Load(fields);
    fields.Require("TrailParticles", _trailParticles);
}

void ObstacleDartView::PrepareFlight(const engine::Tween& flight) {
    // 6.2 - 1.1 = 5.1 s, so the flight lasts until 8.6 s and ends the sequence.
    constexpr float launchTime = WarningDuration - LaunchLead;
    flight.InsertCallback(launchTime, [this] {
        PlaceAtLaunchPoint(Renderer());
        _trailParticles->Play();
    });
    flight.Insert(launchTime, FlyAcross(Renderer(), FlightDuration)).OnComplete([this] { Despawn(); });
}

} // namespace game
