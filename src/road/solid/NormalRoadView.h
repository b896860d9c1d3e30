#pragma once

#include <vector>

#include "engine/container/Injected.h"
#include "road/line/RoadLine.h"
#include "road/states/RoadStateType.h"
#include "world/View.h"

namespace game {

class NormalRoadPartView;
struct RoadBehaviourStateData;
struct RoadPointsListData;

/// The solid road: its two pieces, and what stands where the first one ends.
///
/// Data: RoadPartsArray, RoadEnd, Trampoline, SpeedBoostArea.
class NormalRoadView final : public View {
public:
    /// The first piece is all the solid road, except in the gap states, where the second lies beyond the gap.
    std::vector<NormalRoadPartView*> RoadPartsArray;
    engine::Transform* RoadEnd = nullptr;
    engine::Transform* Trampoline = nullptr;

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;

    /// Draws the line, which is `roadSamples` long or part of a road that is, with the first piece.
    void UpdateMainPart(RoadLine line, std::size_t roadSamples, bool isAddRoadEnd);
    /// Draws the two smoothed lines on either side of the gap.
    void UpdateGapParts();
    /// Prepares the pieces for the state that a forward switch has entered.
    void MoveFirstPartToEnd(RoadStateType roadStateId);
    void Reset();

private:
    /// The new first half lies where the second one was, and the new second half one gap further on.
    void MoveGapFirstPartToEnd();
    /// Puts the object at the end of the first piece, along the chord of its last `chordPoints` steps.
    void PlaceAtEnd(engine::Transform& object, RoadLine line, std::size_t chordPoints) const;

    engine::SceneObject* _speedBoostAreaGO = nullptr;
    engine::Injected<const RoadBehaviourStateData> _roadMoveBehaviourData;
    engine::Injected<const RoadPointsListData> _roadPointsList;
};

} // namespace game
