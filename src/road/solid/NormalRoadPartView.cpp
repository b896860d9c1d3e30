/*
 * Draws one solid piece of road and builds its collider outline from the same line, so that what
 * is seen and what is driven on stay in step.
 */
#include "road/solid/NormalRoadPartView.h"

#include "engine/Engine.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/Transform.h"
#include "road/RoadControllerSettings.h"

namespace game {

namespace {

/// How far the collider reaches to either side of the camera, in screen widths.
constexpr float ColliderReach = 1.05f;

} // namespace

void NormalRoadPartView::Construct(engine::Container& container) {
    RoadPartView::Construct(container);
    GetEngine().Log().Info("NormalRoadPartView->Construct");
}

void NormalRoadPartView::UpdateDrawRoadPoints(RoadLine line, std::size_t roadSamples) {
    RoadLineRenderer->SetPositions(line);
    // The thickness comes from the settings, and the sample count is that of the whole road even
    // when this piece draws only one half.
    BuildSolidOutline(line, RoadSettings().RoadColliderThickness, roadSamples, ColliderPointsList());
    SubmitOutline(ColliderReach);
}

void NormalRoadPartView::Clear() {
    ResetCollider();
    RoadLineRenderer->Clear();
}

// Drops the sideways offset that earlier gaps have given the piece.
void NormalRoadPartView::ResetLocalPosition() {
    Transform().SetLocalPosition(engine::Vec3(0));
}

} // namespace game
