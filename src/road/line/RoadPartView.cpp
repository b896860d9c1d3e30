/*
 * Turns a prepared outline into collider shapes in two steps. SubmitOutline cuts the outline to a
 * stretch around the camera and raises a flag; LateUpdate lowers the flag, gives the outline to
 * the surface collider, then cuts and lowers the same list for the depth colliders. The list is
 * used up on the way, so a subclass has to build a new outline before it submits again.
 */
#include "road/line/RoadPartView.h"

#include "engine/container/Container.h"
#include "engine/physics/colliders/PathCollider.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "entities/Contexts.h"
#include "level/camera/MainCameraView.h"
#include "road/RoadControllerSettings.h"

namespace game {

namespace {

/// How far the depth colliders reach to either side of the vehicle, in its widths.
constexpr float DepthCollidersReach = 3;

} // namespace

void RoadPartView::Load(engine::Fields& fields) {
    View::Load(fields);
    fields.Require("RoadLineRenderer", RoadLineRenderer);
    fields.Require("RoadCollider", RoadCollider);
    fields.Read("DepthRoadColliders", DepthRoadColliders);
}

void RoadPartView::Construct(engine::Container& container) {
    View::Construct(container);
    container.Inject(_roadSettings, _mainCameraView, _playerEntity);
    _screenWidth = container.Resolve<Contexts>().Game().Size().Value.x;
    SetRoadWidth(*RoadLineRenderer);
}

void RoadPartView::LateUpdate() {
    if (!std::exchange(_isUpdateColliderPoints, false))
        return;
    // The surface collider comes first, because UpdateDepthColliders narrows and lowers this same
    // list.
    RoadCollider->SetPoints(_colliderPointsList);
    UpdateDepthColliders();
}

void RoadPartView::SetRoadWidth(engine::LineRenderer& line) const {
    line.SetStartWidth(_roadSettings->RoadLineWidth);
    line.SetEndWidth(_roadSettings->RoadLineWidth);
}

void RoadPartView::SubmitOutline(float screenWidths) {
    ClampOutline(_mainCameraView->Transform().Position().x, screenWidths * _screenWidth);
    // A single point makes no path, so fewer than two empty the colliders instead of leaving the
    // old shape in place.
    _isUpdateColliderPoints = _colliderPointsList.size() > 1;
    if (!_isUpdateColliderPoints)
        ResetCollider();
}

void RoadPartView::ResetCollider() {
    _isUpdateColliderPoints = false;
    RoadCollider->SetPoints({});
    for (engine::OutlineCollider* collider : DepthRoadColliders)
        collider->SetPoints({});
}

void RoadPartView::ClampOutline(float centreX, float maxDistance) {
    Utils::ClampListDistance(_colliderPointsList, centreX, maxDistance, Transform().LocalPosition().x);
}

void RoadPartView::UpdateDepthColliders() {
    if (HasDepthColliders() && _playerEntity->HasSyncPosition())
        ClampOutline(_playerEntity->SyncPosition().Value.x, DepthCollidersReach * _playerEntity->Size().Value.x);
    else
        _colliderPointsList.clear();
    for (engine::OutlineCollider* collider : DepthRoadColliders) {
        // The list is not restored between colliders, so the offset adds up: with an offset of 2
        // the first lies 2 below the surface and the second 4.
        for (engine::Vec2& point : _colliderPointsList)
            point.y -= _roadSettings->RoadDepthColliderOffsetY;
        collider->SetPoints(_colliderPointsList);
    }
}

} // namespace game
