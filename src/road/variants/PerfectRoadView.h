/*
 * Passes each stretch's points to the part view that the stretch itself points to, so PartView
 * must be set before a stretch is handed over.
 */
#pragma once

#include "road/variants/PerfectRoadPartData.h"
#include "road/variants/PerfectRoadPartView.h"

namespace game {

/// Draws the trail of `PerfectRoadController`.
class PerfectRoadView final : public View {
public:
    void UpdateDrawRoadPoints(std::span<const PerfectRoadPartData> roadPartsList) {
        for (const PerfectRoadPartData& part : roadPartsList)
            part.PartView->UpdateDrawRoadPoints(part.PointsArray);
    }
};

} // namespace game
