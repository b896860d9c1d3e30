#pragma once

#include "road/line/RoadLine.h"
#include "world/View.h"

namespace engine {
class LineRenderer;
} // namespace engine

namespace game {

/// Draws one stretch of the wheels' trail, as wide as the road. Data: RoadLineRenderer.
class PerfectRoadPartView final : public View {
public:
    engine::LineRenderer* RoadLineRenderer = nullptr;

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;

    void UpdateDrawRoadPoints(RoadLine roadPointsArray);
    void Clear();

private:
    float _roadLineWidth = 0;
};

} // namespace game
