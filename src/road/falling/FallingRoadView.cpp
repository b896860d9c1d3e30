/*
 * Shares the falling half of the road out among pieces that were registered in the container.
 * Start sorts them into a row of short pieces and a group of long ones, then leaves them empty and
 * off. The road's state later picks which group ActivateParts switches on and which cut UpdateRoad
 * makes.
 */
#include "road/falling/FallingRoadView.h"

#include "core/signals/RoadSignals.h"
#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "road/RoadControllerSettings.h"
#include "road/falling/FallingRoadCuts.h"
#include "road/falling/FallingRoadPartView.h"
#include "road/points/RoadPointsListData.h"

namespace game {

namespace {

void SwitchParts(const std::vector<FallingRoadPartView*>& parts, bool isActive) {
    for (FallingRoadPartView* part : parts)
        part->SetActive(isActive);
}

} // namespace

void FallingRoadView::Construct(engine::Container& container) {
    View::Construct(container);
    GetEngine().Log().Info("FallingRoadView->Construct");
    container.Inject(_settings, _roadPointsData);
    // Points at the container's own list, so pieces that register after this call are still found
    // by Start.
    _allParts = &container.ListOf<FallingRoadPartView>();
    _subscriptions.Add<SignalGameRoadViewsReset>(container.Resolve<engine::SignalBus>(), [this] { OnReset(); });
}

// Only the Gap type goes to the long pieces; the other types join the short row. Registration
// order is kept, and it decides which stretch of road each piece receives.
void FallingRoadView::Start() {
    for (FallingRoadPartView* part : *_allParts) {
        Parts& kind =
            part->RoadType == FallingRoadType::Gap ? _fallingGapRoadPartViewArray : _fallingRoadPartViewsArray;
        kind.push_back(part);
    }
    Reset();
    DeactivateParts();
}

void FallingRoadView::Reset() {
    std::ranges::for_each(*_allParts, &FallingRoadPartView::Reset);
}

// Accepts only the falling states, not those after them, and does not switch the other group off.
void FallingRoadView::ActivateParts(RoadStateType roadStateType) {
    if (roadStateType == RoadStateType::Falling)
        SwitchParts(_fallingRoadPartViewsArray, true);
    else if (roadStateType == RoadStateType::FallingGap || roadStateType == RoadStateType::FallingGaps)
        SwitchParts(_fallingGapRoadPartViewArray, true);
    else
        GetEngine().Log().Error("FallingRoadView->Activate. Error: not found activate handle for roadStateType: {0}",
                                roadStateType);
}

void FallingRoadView::DeactivateParts() {
    SwitchParts(*_allParts, false);
}

// The states with several gaps are accepted but move no piece, and log no error.
void FallingRoadView::UpdateRoad(RoadStateType roadStateType, RoadLine line) {
    using enum RoadStateType;
    if (roadStateType == Falling || roadStateType == AfterFalling)
        UpdateNormalRoad(line);
    else if (roadStateType == FallingGap || roadStateType == AfterFallingGap)
        UpdateGapRoad(roadStateType == AfterFallingGap, line);
    else if (roadStateType != FallingGaps && roadStateType != AfterFallingGaps)
        GetEngine().Log().Error("FallingRoadView->Update. Error: not found update method for roadStateType: {0}",
                                roadStateType);
}

void FallingRoadView::OnReset() {
    GetEngine().Log().Info("FallingRoadView->OnReset.");
    Reset();
}

void FallingRoadView::UpdateNormalRoad(RoadLine line) {
    const int partsCount = static_cast<int>(_fallingRoadPartViewsArray.size());
    // With no pieces, EvenOutLine would take a remainder by zero.
    if (partsCount == 0)
        return;
    // With 3 pieces, 100 points become 99, and each piece gets 33. One buffer serves them all in
    // turn, because UpdatePart copies what it is given.
    EvenOutLine(line, partsCount, _pointsArrayTmp);
    for (int index = 0; index < partsCount; ++index) {
        CutPart(_pointsArrayTmp, partsCount, index, _settings->FallingRoadGapLength, _partPoints);
        _fallingRoadPartViewsArray[index]->UpdatePart(_partPoints);
    }
}

void FallingRoadView::UpdateGapRoad(bool isFallingRoadFirst, RoadLine line) {
    // The opening needs a piece on each side: the first takes the road before it, the second the
    // road after it.
    if (_fallingGapRoadPartViewArray.size() < 2)
        return;
    const int gapPoint = RoadPointsListData::GetFallingGapPoint(isFallingRoadFirst);
    const engine::Vec3 gapPosition = _roadPointsData->RoadPointsDatasList[gapPoint].LogicPosition;
    const auto [before, after] = CutOpening(line, gapPosition, _settings->RoadGapRelativeSize);
    _fallingGapRoadPartViewArray[0]->UpdatePart(before);
    _fallingGapRoadPartViewArray[1]->UpdatePart(after);
}

} // namespace game
