#pragma once

#include <vector>

#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "road/line/RoadLine.h"
#include "road/states/RoadStateType.h"
#include "world/View.h"

namespace game {

class FallingRoadPartView;
struct RoadControllerSettings;
struct RoadPointsListData;

/// The falling half of the road: a row of short pieces, or two long ones with an opening between them.
/// The pools make the pieces once, and this view keeps them.
class FallingRoadView final : public View, public engine::Disposable {
public:
    void Construct(engine::Container& container) override;
    void Start() override;
    void Dispose() override { _subscriptions.Clear(); }

    /// Empties every piece, and leaves it on or off as it is.
    void Reset();
    /// Switches on the pieces of a falling state.
    void ActivateParts(RoadStateType roadStateType);
    void DeactivateParts();
    /// Shares the falling half out among the pieces.
    void UpdateRoad(RoadStateType roadStateType, RoadLine line);

private:
    using Parts = std::vector<FallingRoadPartView*>;

    void OnReset();
    void UpdateNormalRoad(RoadLine line);
    void UpdateGapRoad(bool isFallingRoadFirst, RoadLine line);

    engine::Injected<const RoadControllerSettings> _settings;
    engine::Injected<const RoadPointsListData> _roadPointsData;
    const Parts* _allParts = nullptr;
    Parts _fallingRoadPartViewsArray;
    Parts _fallingGapRoadPartViewArray;
    std::vector<engine::Vec3> _pointsArrayTmp; ///< The falling half, evened out.
    std::vector<engine::Vec3> _partPoints;
    engine::Subscriptions _subscriptions;
};

} // namespace game
