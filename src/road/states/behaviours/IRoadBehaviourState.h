#pragma once

#include "road/points/RoadPointData.h"

namespace game {

/// The rules that the control points obey in one road state. Positions are logical ones.
class IRoadBehaviourState {
public:
    virtual ~IRoadBehaviourState() = default;

    virtual float GetMinLimitX(const RoadPointData& point) const = 0;
    virtual float GetMaxLimitX(const RoadPointData& point) const = 0;
    /// Pushes the point's neighbours out of the way of `position`. The point itself stays where it is.
    virtual void MovePoint(const RoadPointData& point, engine::Vec3 position) = 0;
    /// The gap between the road's halves, in world units.
    virtual float GetGapSize() const = 0;
    /// Whether a finger on the state's gap point counts as controlling the gap.
    virtual bool IsControlGapAttentionPoint() const = 0;
};

} // namespace game
