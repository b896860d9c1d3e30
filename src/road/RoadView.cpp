/*
 * Draws the road from its logical points. An update smooths them into lines, stores these in the
 * shared points data and passes the work to the solid and falling road views, as the road state
 * demands. Point moves and road switches only request an update, which `LateTick` carries out once
 * per frame, while a reset also redraws at once. The gap marker is placed last, from the lines
 * just stored. `Construct` must run before `Initialize`, because it supplies the views, the data
 * and the smoother.
 */
#include "road/RoadView.h"

#include "core/signals/RoadSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/Engine.h"
#include "engine/base/ClampMagnitude.h"
#include "engine/container/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "entities/Contexts.h"
#include "road/RoadControllerSettings.h"
#include "road/falling/FallingRoadView.h"
#include "road/solid/NormalRoadPartView.h"
#include "road/solid/NormalRoadView.h"
#include "road/states/RoadBehaviourStateData.h"
#include "road/states/RoadStateData.h"
#include "road/states/RoadStateTraits.h"
#include "road/states/behaviours/IRoadBehaviourState.h"

namespace game {

namespace {

constexpr float MarkerScaleSeconds = 0.5f;

} // namespace

void RoadView::Load(engine::Fields& fields) {
    View::Load(fields);
    fields.Require("GapAttentionPoint", GapAttentionPoint);
}

void RoadView::Construct(engine::Container& container) {
    View::Construct(container);
    container.Inject(_fallingRoadView, _normalRoadView, _roadStateData, _coreStateData, _pointsData, _behaviourData,
                     _tweens);
    GetEngine().Log().Info("RoadView->Construct");

    auto& bus = container.Resolve<engine::SignalBus>();
    _subscriptions.Add<SignalGameRoadViewsReset>(bus, [this] { OnReset(); });
    _subscriptions.Add<SignalGameRoadSwitchForward>(bus, [this] { OnSwitchRoadForward(); });
    // In slow motion most frames have no physics step, and the road must still keep up with the finger.
    _subscriptions.Add<SignalGameInputMoveRoadPoint>(bus, [this] { RequestUpdate(); });

    const auto& settings = container.Resolve<RoadControllerSettings>();
    const float screenHeight = container.Resolve<Contexts>().Game().Size().Value.y;
    // The lowest height is worked out once, here. With a line width of 0.1 and a screen 10 units
    // high it is (0.1 - 10) / 2 = -4.95.
    _smoother = RoadSmoother(settings.RoadLineSegmentSize, settings.GetLowestRoadY(screenHeight));
    _allWorldPointsCache.resize(RoadPointsListData::ALL_WORLD_POINTS_CACHE_SIZE);
}

void RoadView::Initialize() {
    GetEngine().Log().Info("RoadView->Initialize");
    OnReset();
}

void RoadView::LateTick() {
    // Clearing the flag while testing it makes several requests before one tick cost a single
    // redraw.
    if (std::exchange(_fixedUpdateFlag, false))
        UpdateRoad();
}

void RoadView::PlayInputGapAttentionPoint(bool isActive) {
    // Active shrinks the marker to nothing and inactive grows it to full size. `RoadController`
    // passes `IsStartControl`, so the marker goes away as control starts.
    _gapAttentionPointTween.Replace(_tweens->Scale(*GapAttentionPoint, isActive ? 0.0f : 1.0f, MarkerScaleSeconds));
}

void RoadView::RequestUpdate() {
    const CoreStateType state = _coreStateData->StateType;
    // Outside these two states a new request is ignored, but `|=` keeps one that is already
    // waiting.
    _fixedUpdateFlag |= state == CoreStateType::Play || state == CoreStateType::PreparingGameOver;
}

void RoadView::OnReset() {
    GetEngine().Log().Info("RoadView->OnReset.");
    _normalRoadView->Reset();
    SetActiveGapAttentionPoint(false);
    // Called directly, because `RequestUpdate` does nothing outside `Play` and
    // `PreparingGameOver`.
    UpdateRoad();
    // The collider reaches only so far from the camera, which a revive moves after the road has been reset.
    RequestUpdate();
}

void RoadView::OnSwitchRoadForward() {
    const RoadStateType state = _roadStateData->RoadStateType;
    // The parts move on even when the state turns out to be unusable below.
    _normalRoadView->MoveFirstPartToEnd(state);
    RequestUpdate();
    if (!IsUsableState(state)) {
        GetEngine().Log().Error("RoadView->OnSwitchRoadForward. Error: not found handler for type: {0}", state);
        return;
    }
    SetActiveGapAttentionPoint(GapPointOf(state).has_value());
    // An after-falling state takes neither branch: `UpdateAfterFalling` still draws the falling
    // piece, so it stays active until a later switch to a state of another kind.
    if (IsFallingState(state))
        SwitchNextFallingRoad();
    else if (!IsAfterFallingState(state))
        DisableFallingRoad();
}

void RoadView::SwitchNextFallingRoad() {
    _fallingRoadView->Reset();
    _fallingRoadView->ActivateParts(_roadStateData->RoadStateType);
    // Remembers that there are parts to deactivate, so that `DisableFallingRoad` does it once and
    // not at each later switch.
    _disableFallingRoadFlag = true;
}

void RoadView::DisableFallingRoad() {
    if (std::exchange(_disableFallingRoadFlag, false))
        _fallingRoadView->DeactivateParts();
}

void RoadView::UpdateRoad() {
    const RoadStateType state = _roadStateData->RoadStateType;
    auto& mainPoints = _pointsData->MainRoadPartWorldRendererPoints;
    if (state == RoadStateType::Normal) {
        const RoadLine line = GetSmoothLine(mainPoints, RoadLineSmoothState::All);
        _normalRoadView->UpdateMainPart(line, line.size(), false);
    } else if (IsGapState(state)) {
        // The returned lines are not used. The two calls are there to fill the shared buffers,
        // which `SolidGapCentre` also reads.
        GetSmoothLine(mainPoints, RoadLineSmoothState::FirstPart);
        GetSmoothLine(_pointsData->SecondRoadPartWorldRendererPoints, RoadLineSmoothState::SecondPart);
        _normalRoadView->UpdateGapParts();
    } else if (IsFallingState(state)) {
        UpdateFalling();
    } else if (IsAfterFallingState(state)) {
        UpdateAfterFalling();
    } else {
        GetEngine().Log().Error("RoadView->UpdateRoad. Error: no handler for roadState: {0}", state);
    }
    // Has to follow the branches above, or the marker would be placed from the previous update's
    // lines.
    UpdateGapAttentionPoint(state);
}

void RoadView::UpdateFalling() {
    const auto [solid, falling] = UpdateFallingRoadBothParts(true);
    _normalRoadView->UpdateMainPart(solid, solid.size() + falling.size(), true);
    _fallingRoadView->UpdateRoad(_roadStateData->RoadStateType, falling);
}

void RoadView::UpdateAfterFalling() {
    // The falling piece now leads and the solid part follows, the reverse of `UpdateFalling`, so
    // the names in the pair swap too.
    const auto [falling, solid] = UpdateFallingRoadBothParts(false);
    _fallingRoadView->UpdateRoad(_roadStateData->RoadStateType, falling);
    _normalRoadView->UpdateMainPart(solid, solid.size() + falling.size(), false);
}

RoadLine RoadView::GetSmoothLine(std::vector<engine::Vec3>& buffer, RoadLineSmoothState lineState) const {
    return _smoother.GetSmoothLine(_pointsData->RoadPointsDatasList, lineState, buffer);
}

std::pair<RoadLine, RoadLine> RoadView::UpdateFallingRoadBothParts(bool isNormalPartFirst) {
    const RoadLine line = GetSmoothLine(_allWorldPointsCache, RoadLineSmoothState::All);
    // The stretch between the two candidate points goes to the solid part either way. If a part
    // had 5 points, a leading solid part would run up to point 5, and a following one would start
    // at point 4.
    const int splitPoint = RoadPointsListData::ROAD_PART_POINTS_COUNT - (isNormalPartFirst ? 0 : 1);
    // The line is drawn from logical positions, which a pushed point's world position lags behind.
    const float splitX = _pointsData->RoadPointsDatasList[splitPoint].LogicPosition.x;
    // The search starts at the second point, so the first part has at least one; the line must not
    // be empty. For x values 0, 1, 2, 3 and a split at 2, the parts are 0, 1 and 2, 3. If no point
    // gets that far, the second part is empty.
    const auto split =
        std::find_if(line.begin() + 1, line.end(), [=](engine::Vec3 point) { return point.x >= splitX; });

    const RoadLine first(line.begin(), split);
    const RoadLine second(split, line.end());
    StoreLine(first, _pointsData->MainRoadPartWorldRendererPoints);
    StoreLine(second, _pointsData->SecondRoadPartWorldRendererPoints);
    return {first, second};
}

void RoadView::UpdateGapAttentionPoint(RoadStateType state) {
    // In a gap state the marker sits in the gap itself, otherwise on the logical point that the
    // state names. A state that names none leaves it where it was.
    if (IsGapState(state))
        GapAttentionPoint->SetPosition(SolidGapCentre());
    else if (const auto gapPoint = GapPointOf(state))
        GapAttentionPoint->SetPosition(_pointsData->RoadPointsDatasList[*gapPoint].LogicPosition);
}

engine::Vec2 RoadView::SolidGapCentre() const {
    const auto& parts = _normalRoadView->RoadPartsArray;
    // The part's position is added because the stored points are relative to it; the landing below
    // is treated alike.
    const engine::Vec2 takeOff =
        ValidPointsOf(_pointsData->MainRoadPartWorldRendererPoints).back() + parts.front()->Transform().Position();
    const engine::Vec2 landing =
        _pointsData->SecondRoadPartWorldRendererPoints.front() + parts.back()->Transform().Position();
    // The marker lies half a gap from the take-off towards the landing, but not beyond the
    // landing. With a gap size of 4, a landing 6 away puts it 2 along, and a landing 1 away puts
    // it on the landing.
    return takeOff + engine::ClampMagnitude(landing - takeOff, _behaviourData->RoadBehaviourState->GetGapSize() / 2);
}

void RoadView::SetActiveGapAttentionPoint(bool isActive) {
    GapAttentionPoint->Object().SetActive(isActive);
}

} // namespace game
