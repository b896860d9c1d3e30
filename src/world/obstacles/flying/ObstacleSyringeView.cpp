/*
 * Adds a burst effect and a collider switch to the dart's flight and shrinking hit.
 */
#include "world/obstacles/flying/ObstacleSyringeView.h"

#include "engine/container/Container.h"

namespace game {

void ObstacleSyringeView::Impact() {
    ObstacleDartView::Impact();
    // Stops further contacts while the syringe is still shrinking; PrepareFlight switches it back
    // on for the next life.
    _colliderTransform->Object().SetActive(false);
    _impactEffects->Spawn(Renderer().Position());
}

void ObstacleSyringeView::Load(engine::Fields& fields) {
    ObstacleDartView::Load(fields);
    fields.Require("ColliderTransform", _colliderTransform);
}

void ObstacleSyringeView::Construct(engine::Container& container) {
    ObstacleDartView::Construct(container);
    container.Inject(_impactEffects);
}

void ObstacleSyringeView::PrepareFlight(const engine::Tween& flight) {
    _colliderTransform->Object().SetActive(true);
    ObstacleDartView::PrepareFlight(flight);
}

} // namespace game
