/*
 * Runs one falling piece from following the road to dropping. While it may follow, UpdatePart
 * copies the given line, fits the slabs, redraws and rebuilds the collider. A touch starts a tween
 * on the filled value; when that completes, Fall stops the following and hands the piece to
 * physics. Reset and SetActive together bring it back.
 */
#include "road/falling/FallingRoadPartView.h"

#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/PathCollider.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "road/RoadControllerSettings.h"

namespace game {

namespace {

/// How far the collider reaches to either side of the camera, in screen widths.
constexpr float ColliderReach = 0.7f;
// Collider thickness from the drop on; until then the road settings supply it.
constexpr float DroppedThickness = 0.5f;

} // namespace

void FallingRoadPartView::Load(engine::Fields& fields) {
    RoadPartView::Load(fields);
    fields.Require("FillRoadLineRenderer", FillRoadLineRenderer);
    fields.Read("SlabLength", _slabLength);
    _roadRB = &RoadCollider->Object().RequireComponent<engine::RigidBody>();
}

void FallingRoadPartView::Construct(engine::Container& container) {
    RoadPartView::Construct(container);
    GetEngine().Log().Info("FallingRoadPartView->Construct");
    container.Inject(_tweens);
    container.ListOf<FallingRoadPartView>().push_back(this);
    SetRoadWidth(*FillRoadLineRenderer);
}

void FallingRoadPartView::SetActive(bool isActive) {
    Object().SetActive(isActive);
    _isCanUpdateWithRoad = isActive;
    // A fill left running would later call Fall on a piece that is off.
    if (!isActive)
        _activateDelayTween.Kill();
}

void FallingRoadPartView::UpdatePart(RoadLine line) {
    if (!_isCanUpdateWithRoad)
        return;
    _partPointsArray.assign(line.begin(), line.end());
    FitSlabs();
    UpdateRenderers();
    SetupCollider(RoadSettings().FallingRoadColliderThickness);
}

// Leaves the follow flag alone, so a dropped piece ignores UpdatePart until SetActive(true).
// Clearing the slab count lets the next shape choose a new one.
void FallingRoadPartView::Reset() {
    _activateDelayTween.Kill();
    _roadRB->SetType(engine::BodyType::Kinematic);
    _roadRB->Stop();
    _roadRB->SetPosition({0, 0});
    _roadRB->SetRotation(0);
    ResetCollider();
    _filledValue = 0;
    _slabsCount = 0;
    _partPointsArray.clear();
    UpdateRenderers();
}

void FallingRoadPartView::OnRendererCollisionEnter(ViewCollisionDetect&, const engine::Collision&, View&) {
    if (_activateDelayTween || !_isCanUpdateWithRoad)
        return;
    // Only the unfilled share is waited for, since leaving the piece stops the fill but keeps its
    // value: a piece with a 2 second duration, 0.25 filled, needs 1.5 seconds more.
    const float secondsLeft = RoadSettings().GetFallingPartDuration(RoadType) * (1 - _filledValue);
    _activateDelayTween = _tweens->To(_filledValue, 1, secondsLeft);
    _activateDelayTween.SetEase(engine::Ease::Linear).OnComplete([this] { Fall(); });
}

void FallingRoadPartView::OnRendererCollisionExit(ViewCollisionDetect&, const engine::Collision&, View&) {
    _activateDelayTween.Kill();
}

FallingOutlineStyle FallingRoadPartView::OutlineStyle() const {
    return {.StepRate = 0.4f, .HasCorners = true};
}

void FallingRoadPartView::UpdateRenderers() {
    const RoadLine line = _partPointsArray;
    RoadLineRenderer->SetPositions(line);
    // Rounds down to whole points: 9 points at 0.5 show the first 4.
    FillRoadLineRenderer->SetPositions(
        line.first(static_cast<std::size_t>(engine::Clamp01(_filledValue) * static_cast<float>(line.size()))));
}

void FallingRoadPartView::FitSlabs() {
    float length = 0;
    for (std::size_t index = 1; index < _partPointsArray.size(); ++index)
        length += glm::distance(_partPointsArray[index - 1], _partPointsArray[index]);
    // A first length of 9 with slabs of 2 gives 5 slabs, drawn 1.8 long; at length 10 they stretch
    // to 2. The minimum of one avoids dividing by zero.
    if (_slabsCount == 0)
        _slabsCount = std::max(std::round(length / _slabLength), 1.0f);
    RoadLineRenderer->SetTileLength(length / _slabsCount);
    FillRoadLineRenderer->SetTileLength(length / _slabsCount);
}

void FallingRoadPartView::SetupCollider(float thicknessValue) {
    BuildFallingOutline(_partPointsArray, thicknessValue, OutlineStyle(), ColliderPointsList());
    SubmitOutline(ColliderReach);
}

// The flag is cleared first, so HasDepthColliders is already false when the collider is rebuilt.
// The renderers need this last update because UpdatePart no longer reaches them.
void FallingRoadPartView::Fall() {
    _isCanUpdateWithRoad = false;
    UpdateRenderers();
    SetupCollider(DroppedThickness);
    _roadRB->SetType(engine::BodyType::Dynamic);
}

} // namespace game
