/*
 * Hands a stretch's points to a line renderer and draws them at one constant width from start to
 * end. Construct reads that width from the road settings and it is zero before then, so Construct
 * has to come before the first draw.
 */
#include "road/variants/PerfectRoadPartView.h"

#include "engine/container/Container.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "road/RoadControllerSettings.h"

namespace game {

void PerfectRoadPartView::Load(engine::Fields& fields) {
    View::Load(fields);
    fields.Require("RoadLineRenderer", RoadLineRenderer);
}

void PerfectRoadPartView::Construct(engine::Container& container) {
    View::Construct(container);
    _roadLineWidth = container.Resolve<RoadControllerSettings>().RoadLineWidth;
}

void PerfectRoadPartView::UpdateDrawRoadPoints(RoadLine roadPointsArray) {
    RoadLineRenderer->SetPositions(roadPointsArray);
    RoadLineRenderer->SetStartWidth(_roadLineWidth);
    RoadLineRenderer->SetEndWidth(_roadLineWidth);
}

void PerfectRoadPartView::Clear() {
    RoadLineRenderer->Clear();
}

} // namespace game
