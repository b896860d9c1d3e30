/*
 * Lays the booster on the road's main line again at each physics step while it is active, so it
 * follows the line as the points change. A point counted from the end gives the place, and its two
 * neighbours give the slope.
 */
#include "world/boosters/SpeedBoostAreaView.h"

#include "core/utils/Utils.h"
#include "engine/container/Container.h"
#include "engine/scene/SceneObject.h"
#include "road/points/RoadPointsListData.h"

namespace game {

namespace {

/// It lies on the point that is this many from the end of the line.
constexpr int PointsFromEnd = 19;
constexpr float HeightAboveRoad = 0.5f;

} // namespace

void SpeedBoostAreaView::Load(engine::Fields& fields) {
    fields.Require("FirstRoadPart", _firstRoadPart);
}

void SpeedBoostAreaView::Construct(engine::Container& container) {
    BoosterAreaView::Construct(container);
    container.Inject(_roadPoints);
}

void SpeedBoostAreaView::FixedTick() {
    if (!IsActive())
        return;
    const auto& points = _roadPoints->MainRoadPartWorldRendererPoints;
    const int index = Utils::GetValidItemsCount(points) - PointsFromEnd;
    // Index 0 has no point before it to take the slope from. With 20 valid points the index is 1;
    // with 19 it is 0 and the area stays where it was.
    if (index < 1)
        return;
    const engine::Vec2 along = engine::Normalized(engine::Vec2(points[index + 1] - points[index - 1]));
    const engine::Vec2 onRoad = points[index] + _firstRoadPart->Position();
    Transform().SetPosition(onRoad + HeightAboveRoad * engine::Rotated(along, 90));
    Transform().SetAngle(std::atan2(along.y, along.x) * engine::RadiansToDegrees);
}

} // namespace game
