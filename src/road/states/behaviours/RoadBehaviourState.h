#pragma once

#include "road/states/behaviours/IRoadBehaviourState.h"

namespace game {

struct RoadPointsListData;

/// The rules of a road without a gap: a point pushes its nearest neighbour along, and stops before the one after it.
/// The road's two ends are never pushed.
class RoadBehaviourState : public IRoadBehaviourState {
public:
    /// `pointsGapLimit` is the least horizontal distance between neighbouring points.
    RoadBehaviourState(RoadPointsListData& pointsListData, float pointsGapLimit)
        : _pointsListData(pointsListData), _pointsGapLimit(pointsGapLimit) {}

    float GetMinLimitX(const RoadPointData& point) const override;
    float GetMaxLimitX(const RoadPointData& point) const override;
    void MovePoint(const RoadPointData& point, engine::Vec3 position) override;
    float GetGapSize() const override { return 0; }
    bool IsControlGapAttentionPoint() const override { return false; }

protected:
    /// How many neighbours on either side the point can push along.
    virtual int PushReach(const RoadPointData&) const { return 1; }

private:
    /// The step from a point's index towards its neighbours on one side.
    using Side = int;
    static constexpr Side Left = -1;
    static constexpr Side Right = 1;

    float LimitX(const RoadPointData& point, Side side) const;
    /// Returns whether any neighbour had to give way.
    bool PushNeighbours(const RoadPointData& point, float x, Side side);

    RoadPointsListData& _pointsListData;
    float _pointsGapLimit;
};

} // namespace game
