/*
 * Turns the first touch into a drawn line and, once the stroke ends, repeats the stroke from its
 * last point as a collidable copy. AddVertex feeds three lists: raw points for the duplicate and
 * crossing tests, smoothed points for the renderer, and shifted points for the collider. Awake has
 * to run first, because the other steps use the line and collider pointers that it sets. The
 * collider stays disabled after a reset until OnDrawLine is called.
 */
#include "road/variants/Te.h"

#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/input/Input.h"
#include "engine/physics/colliders/PathCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/routine/Routines.h"
#include "engine/scene/SceneObject.h"
#include "level/camera/MainCameraView.h"

namespace game {

namespace {

using engine::Vec2;

constexpr Vec2 ColliderOffset{0.3f, 0.9f};

} // namespace

void Te::Load(engine::Fields& fields) {
    fields.Read("SelfUpdate", _selfUpdate);
    fields.Read("CheckSameLineCollisionOnSelfUpdate", _checkSameLineCollisionOnSelfUpdate);
    fields.Read("Smooth", _smooth);
}

void Te::Construct(engine::Container& container) {
    container.Inject(_mainCameraView);
}

void Te::Awake() {
    _line = &Object().RequireComponent<engine::LineRenderer>();
    _collider = Object().GetComponent<engine::EdgeCollider>();
    if (!_collider)
        _collider = &Object().AddComponent<engine::EdgeCollider>();
    Reset();
}

void Te::Update() {
    const auto touches = GetEngine().Input().Touches();
    if (!_selfUpdate || touches.empty())
        return;
    const engine::Touch& touch = touches.front();
    if (touch.Phase == engine::TouchPhase::Began) {
        _isMousePressed = true;
        ClearLine();
    }
    if (!_isMousePressed)
        return;
    if (!touch.IsOver())
        AddVertex(_mainCameraView->Camera().ScreenToWorld(touch.Position), false);
    if (touch.IsOver() || (_checkSameLineCollisionOnSelfUpdate && IsLineCollide()))
        StopLine();
}

void Te::AddVertex(Vec2 position, bool isCollidable) {
    if (std::ranges::find(_pointsList, position) != _pointsList.end())
        return;
    // At the default factor of 0.5 this is the midpoint of the new point and the one before: after
    // (0, 0), a point at (2, 4) is drawn at (1, 2). The raw point is stored apart, so smoothing
    // does not build up.
    _drawnList.push_back(_pointsList.empty() ? position : _smooth * (position + _pointsList.back()));
    _pointsList.push_back(position);
    _line->SetPositions(_drawnList);
    if (isCollidable) {
        _colliderList.push_back(position + ColliderOffset);
        _collider->SetPoints(_colliderList);
    }
}

bool Te::IsLineCollide() const {
    // The loop needs at least three points. Its last round takes the segment just before the
    // newest one, which shares an end with it and so does not count.
    for (std::size_t end = 1; end + 1 < _pointsList.size(); ++end) {
        if (IsLinesIntersect({_pointsList[end - 1], _pointsList[end]}, {_pointsList.end()[-2], _pointsList.back()}))
            return true;
    }
    return false;
}

void Te::StopLine() {
    _isMousePressed = false;
    GetEngine().Routines().Start(*this, AddVertexes());
}

void Te::OnDrawLine() {
    _collider->SetEnabled(true);
}

void Te::Reset() {
    ClearLine();
    _colliderList.clear();
    _collider->SetPoints({});
    _collider->SetEnabled(false);
}

bool Te::IsLinesIntersect(MyLine first, MyLine second) {
    const auto isEndOfSecond = [&](Vec2 point) { return point == second.StartPoint || point == second.EndPoint; };
    const auto boundsOf = [](MyLine line) {
        return engine::Rect::FromCorners(glm::min(line.StartPoint, line.EndPoint),
                                         glm::max(line.StartPoint, line.EndPoint));
    };
    return !isEndOfSecond(first.StartPoint) && !isEndOfSecond(first.EndPoint) &&
           boundsOf(first).Overlaps(boundsOf(second));
}

void Te::ClearLine() {
    _pointsList.clear();
    _drawnList.clear();
    _line->Clear();
}

engine::Routine Te::AddVertexes() {
    // A copy is needed because AddVertex appends to _pointsList while this loop runs over the
    // stroke.
    const std::vector<Vec2> drawn = _pointsList;
    GetEngine().Log().Error("tempPointsList count: {0}. pointsListCount: {1}", drawn.size(), _pointsList.size());
    for (std::size_t index = 1; index < drawn.size(); ++index) {
        // Shifts the stroke so that its start falls on its end: (0, 0), (1, 0), (2, 1) goes on
        // with (3, 1), (4, 2). Index 0 is left out, as it would give the last point again.
        AddVertex(drawn.back() + drawn[index] - drawn.front(), true);
        co_await engine::Wait::NextFrame();
    }
}

} // namespace game
