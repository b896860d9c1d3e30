/*
 * Adds a linear flight to the warning from 3 s to 6 s, and despawns at the sequence's end at 6.2 s
 * or at once on impact.
 */
#include "world/obstacles/flying/ObstacleAcidSyringeView.h"

namespace game {
namespace {

constexpr float LaunchTime = 3;
constexpr float FlightDuration = 3;

} // namespace

void ObstacleAcidSyringeView::Impact() {
    SetupImpactFlagDone();
    Despawn();
}

void ObstacleAcidSyringeView::PrepareFlight(const engine::Tween& flight) {
    flight.Insert(LaunchTime, FlyAcross(Renderer(), FlightDuration).SetEase(engine::Ease::Linear));
    flight.OnComplete([this] { Despawn(); });
}

} // namespace game
