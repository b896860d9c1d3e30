/*
 * Registers the road views with a registry, grouped by kind of road: normal, falling and perfect.
 */
#include "core/installers/components/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "road/RoadView.h"
#include "road/falling/FallingGapRoadPartView.h"
#include "road/falling/FallingRoadView.h"
#include "road/solid/NormalRoadPartView.h"
#include "road/solid/NormalRoadView.h"
#include "road/variants/PerfectRoadView.h"
#include "road/variants/Rope.h"
#include "road/variants/Te.h"

namespace game {

void RegisterRoadComponents(engine::ComponentRegistry& registry) {
    registry.Add<RoadView, NormalRoadView, NormalRoadPartView>();
    // FallingRoadPartView, and PerfectRoadPartView in the next call, have no include named after
    // them; other headers bring them in.
    registry.Add<FallingRoadView, FallingRoadPartView, FallingGapRoadPartView>();
    registry.Add<PerfectRoadView, PerfectRoadPartView, Rope, Te>();
}

} // namespace game
