#pragma once

#include "road/line/RoadPartView.h"

namespace game {

/// One of the two pieces of solid road. A gap moves it sideways, with its line and its colliders.
class NormalRoadPartView final : public RoadPartView {
public:
    void Construct(engine::Container& container) override;

    /// `roadSamples` counts the points of the whole road, of which the line may be a part.
    void UpdateDrawRoadPoints(RoadLine line, std::size_t roadSamples);
    /// Leaves nothing to see or to drive on.
    void Clear();
    void ResetLocalPosition();
};

} // namespace game
