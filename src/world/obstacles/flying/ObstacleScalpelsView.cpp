/*
 * Lines up the parts at launch height and throws them in random order, each with its own tween and
 * trail. A hit removes just one part and leaves the sequence running, which despawns the whole
 * view once the flights have had time to finish. The throws are separate delayed calls that hold
 * pointers into the scalpel list, so that list must not grow while a throw is pending.
 */
#include "world/obstacles/flying/ObstacleScalpelsView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

/// Seconds from the first throw to the end of the warning.
constexpr float LaunchLead = 1.3f;
constexpr float FlightDuration = 4;
constexpr float MinThrowInterval = 0.35f;
constexpr float MaxThrowInterval = 0.5f;
constexpr float MinSpacing = 0.4f;
constexpr float MaxSpacing = 0.5f;

} // namespace

bool ObstacleScalpelsView::Scalpel::HasCollider(const engine::Transform& colliderTransform) const {
    return std::ranges::any_of(Part->Object().GetComponentsInChildren<engine::Collider>(), [&](const auto* collider) {
        return collider->IsActiveAndEnabled() && &collider->Transform() == &colliderTransform;
    });
}

void ObstacleScalpelsView::Impact(engine::Transform& colliderTransform) {
    const auto hit = std::ranges::find_if(_scalpels, [&](auto& each) { return each.HasCollider(colliderTransform); });
    // A collider that has been switched off no longer matches, so a repeated contact ends here.
    if (hit == _scalpels.end())
        return;
    _disabledColliders.push_back(&colliderTransform);
    colliderTransform.Object().SetActive(false);
    hit->Flight.Kill();
    hit->Trail->Stop();
    // Bound to the transform itself, so the callback may use it after this call has returned.
    engine::Transform& part = *hit->Part;
    Tweens().Scale(part, 0.0f, ScaleDownDuration).SetId(this).OnComplete([&part] { part.Object().SetActive(false); });
}

void ObstacleScalpelsView::Load(engine::Fields& fields) {
    ObstacleWarningChasePlayerView::Load(fields);
    std::vector<engine::ParticleSystem*> trails;
    fields.Require("TrailParticlesArray", trails);
    if (trails.size() != RenderersArray().size())
        fields.Node().Fail("every scalpel needs one trail");
    for (std::size_t i = 0; i < trails.size(); ++i)
        _scalpels.push_back({RenderersArray()[i], trails[i]});
}

void ObstacleScalpelsView::PrepareFlight(const engine::Tween& flight) {
    for (engine::Transform* collider : std::exchange(_disabledColliders, {}))
        collider->Object().SetActive(true);
    flight.InsertCallback(WarningDuration - LaunchLead, [this] { LineUp(); });
    // Counts from the end of the warning: 6.2 + 4 = 10.2 s. A scalpel thrown by 6.2 s has finished
    // its 4 s flight by then.
    flight.AppendInterval(FlightDuration).OnComplete([this] { Despawn(); });
    ScheduleThrows();
}

// The second scalpel is the one at the sign's height.
void ObstacleScalpelsView::LineUp() const {
    float row = -1;
    // Rows run -1, 0, 1 and so on, and each draws its own spacing, for instance -0.45, 0 and 0.42.
    for (const Scalpel& scalpel : _scalpels)
        PlaceAtLaunchPoint(*scalpel.Part, GetEngine().Random().Range(MinSpacing, MaxSpacing) * row++);
}

void ObstacleScalpelsView::ScheduleThrows() {
    engine::Random& random = GetEngine().Random();
    std::vector<Scalpel*> waiting;
    for (Scalpel& scalpel : _scalpels)
        waiting.push_back(&scalpel);
    for (float turn = 0; !waiting.empty(); ++turn) {
        Scalpel* next = random.Pick(waiting);
        std::erase(waiting, next);
        // Turn 0 leaves at 4.9 s, turn 1 between 5.25 and 5.4 s, turn 2 between 5.6 and 5.9 s.
        const float time = WarningDuration - LaunchLead + random.Range(MinThrowInterval, MaxThrowInterval) * turn;
        Tweens().DelayedCall(time, [this, next] { Throw(*next); }).SetId(this);
    }
}

void ObstacleScalpelsView::Throw(Scalpel& scalpel) {
    scalpel.Trail->Play();
    scalpel.Flight = FlyAcross(*scalpel.Part, FlightDuration).SetId(this);
}

} // namespace game
