/*
 * Shows the solid road as one or two pieces and sets the end cap and the trampoline where the
 * first piece stops. MoveFirstPartToEnd prepares a new state by shifting the pieces and choosing
 * which objects are active. UpdateMainPart or UpdateGapParts then draws the current lines and
 * places the objects from them, so the pieces should already be in position by then.
 */
#include "road/solid/NormalRoadView.h"

#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "road/RoadControllerSettings.h"
#include "road/solid/NormalRoadPartView.h"
#include "road/states/RoadBehaviourStateData.h"
#include "road/states/RoadStateTraits.h"
#include "road/states/behaviours/IRoadBehaviourState.h"

namespace game {

namespace {

constexpr std::size_t PartsCount = 2;
constexpr std::size_t ShortestMarkedLine = 4;

// Over how many steps of the line each object takes its slope.
constexpr std::size_t GapEndChord = 1;
constexpr std::size_t FallingEndChord = 2;
// A longer chord evens out bends near the edge: 19 steps take the slope over the last 20 points.
constexpr std::size_t TrampolineChord = 19;

} // namespace

void NormalRoadView::Load(engine::Fields& fields) {
    View::Load(fields);
    fields.Require("RoadPartsArray", RoadPartsArray);
    // The rest of the class reaches the pieces through front() and back(), which must be two
    // different ones.
    if (RoadPartsArray.size() != PartsCount)
        fields.Node().Fail("\"RoadPartsArray\" must name two pieces");
    fields.Require("RoadEnd", RoadEnd);
    fields.Require("Trampoline", Trampoline);
    fields.Require("SpeedBoostArea", _speedBoostAreaGO);
}

void NormalRoadView::Construct(engine::Container& container) {
    View::Construct(container);
    GetEngine().Log().Info("NormalRoadView->Construct");
    container.Inject(_roadMoveBehaviourData, _roadPointsList);
    auto& cap = RoadEnd->Object().RequireComponent<engine::SpriteRenderer>();
    // Only the height follows the road's line width; the cap keeps its own width.
    cap.SetSize({cap.Size().x, container.Resolve<RoadControllerSettings>().RoadLineWidth});
}

void NormalRoadView::UpdateMainPart(RoadLine line, std::size_t roadSamples, bool isAddRoadEnd) {
    RoadPartsArray.front()->UpdateDrawRoadPoints(line, roadSamples);
    if (!isAddRoadEnd)
        return;
    if (line.size() < ShortestMarkedLine)
        GetEngine().Log().Error("NormalRoadView->UpdateFirstPart. first part points count less than 3!");
    else
        PlaceAtEnd(*RoadEnd, line, FallingEndChord);
}

void NormalRoadView::UpdateGapParts() {
    const RoadLine first = ValidPointsOf(_roadPointsList->MainRoadPartWorldRendererPoints);
    const RoadLine second = ValidPointsOf(_roadPointsList->SecondRoadPartWorldRendererPoints);
    // The halves share the gap point.
    const std::size_t roadSamples = first.size() + second.size() - 1;
    // Both pieces get the joint count: two halves of 100 points make 199, not 200.
    RoadPartsArray.front()->UpdateDrawRoadPoints(first, roadSamples);
    RoadPartsArray.back()->UpdateDrawRoadPoints(second, roadSamples);
    PlaceAtEnd(*RoadEnd, first, GapEndChord);
    PlaceAtEnd(*Trampoline, first, TrampolineChord);
}

void NormalRoadView::MoveFirstPartToEnd(RoadStateType roadStateId) {
    // Only the gap states draw the second piece, so its old line and collider must go before any
    // other state is shown.
    RoadPartsArray.back()->Clear();
    if (!IsUsableState(roadStateId))
        return;
    if (IsGapState(roadStateId))
        MoveGapFirstPartToEnd();
    else
        std::ranges::for_each(RoadPartsArray, &NormalRoadPartView::ResetLocalPosition);
    RoadEnd->Object().SetActive(IsGapState(roadStateId) || IsFallingState(roadStateId));
    _speedBoostAreaGO->SetActive(roadStateId == RoadStateType::MiddleGap);
    Trampoline->Object().SetActive(roadStateId == RoadStateType::MiddleGap);
}

void NormalRoadView::Reset() {
    RoadPartsArray.front()->Clear();
    // Entering Normal also clears the second piece, returns both pieces to their origin and hides
    // the cap, the trampoline and the boost area.
    MoveFirstPartToEnd(RoadStateType::Normal);
}

void NormalRoadView::MoveGapFirstPartToEnd() {
    engine::Transform& second = RoadPartsArray.back()->Transform();
    const engine::Vec3 gap(_roadMoveBehaviourData->RoadBehaviourState->GetGapSize(), 0, 0);
    // The first piece must take the second one's position before that one moves on. From Normal
    // with a gap of 3, the pieces go to 0 and 3; another such gap state takes them to 3 and 6.
    RoadPartsArray.front()->Transform().SetLocalPosition(second.LocalPosition());
    second.SetLocalPosition(second.LocalPosition() + gap);
}

void NormalRoadView::PlaceAtEnd(engine::Transform& object, RoadLine line, std::size_t chordPoints) const {
    // A chord of n steps needs n + 1 points, and a shorter line is used whole; an empty line is
    // not allowed. For two steps ending in (8, 0), (9, 1), (10, 2), the chord is (2, 2) and the
    // angle 45 degrees.
    const engine::Vec3 chord = line.back() - line.last(std::min(chordPoints + 1, line.size())).front();
    // The line is relative to the first piece, so that piece's position is added to get the world
    // position.
    object.SetPosition(line.back() + RoadPartsArray.front()->Transform().Position());
    object.SetAngle(std::atan2(chord.y, chord.x) * engine::RadiansToDegrees);
}

} // namespace game
