/*
 * Turns drag and long press gestures into move signals for road points, using a shared dictionary
 * that ties finger ids to point indexes. A drag first drops stale fingers, then gives each new
 * finger the nearest free point and publishes its movement. A long press ties the finger anew to
 * the closest point by x each time. Releases go through RemoveFinger, which tells listeners, while
 * a road switch shifts the indexes and a reset empties the dictionary.
 */
#include "road/input/RoadInputController.h"

#include "core/signals/InputSignals.h"
#include "core/signals/RoadSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/Utils.h"
#include "engine/base/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "entities/Contexts.h"
#include "level/camera/MainCameraView.h"
#include "level/tutorial/TutorialData.h"
#include "road/RoadControllerSettings.h"
#include "road/input/RoadPointsFingersDictionaryData.h"
#include "road/points/RoadPointSearch.h"
#include "road/points/RoadPointsListData.h"

namespace game {

namespace {

/// A held point stops this near to its finger's height, in world units.
constexpr float HoldDeadZone = 0.3f;

} // namespace

RoadInputController::RoadInputController(MainCameraView& mainCameraView, Contexts& contexts,
                                         const RoadControllerSettings& settings, const CoreStateData& coreStateData,
                                         engine::SignalBus& signalBus, AsyncProcessor& asyncProcessor,
                                         const RoadPointsListData& roadPointsListData,
                                         RoadPointsFingersDictionaryData& roadPointsFingersDictionaryData,
                                         const TutorialData& tutorialData, const engine::Clock& clock, engine::Log& log)
    : _mainCameraView(mainCameraView),
      _settings(settings),
      _coreStateData(coreStateData),
      _signalBus(signalBus),
      _asyncProcessor(asyncProcessor),
      _roadPointsDatasList(roadPointsListData.RoadPointsDatasList),
      _fingers(roadPointsFingersDictionaryData.CurrentFingersDictionary),
      _tutorialData(tutorialData),
      _clock(clock),
      _log(log),
      _screenSize(contexts.Game().Size().Value) {
    _log.Info("RoadInputController->()");
    _subscriptions.Add<SignalCoreInputDrag>(signalBus, [this](const auto& signal) { OnDrag(signal); });
    _subscriptions.Add<SignalCoreInputLongPress>(signalBus, [this](const auto& signal) { OnLongPress(signal); });
    _subscriptions.Add<SignalGameRoadControllersReset>(signalBus, [this] { OnRoadReset(); });
    _subscriptions.Add<SignalGameRoadSwitchForward>(signalBus, [this] { OnSwitchRoadForward(); });
}

// While this is false both gesture handlers return before any cleanup, so entries of lifted
// fingers can outlast a pause.
bool RoadInputController::IsInputAllowed() const {
    return _coreStateData.StateType == CoreStateType::Play &&
           _tutorialData.CurrentStepType != TutorialStepType::FlasherActivation;
}

void RoadInputController::OnDrag(const SignalCoreInputDrag& signal) {
    if (!IsInputAllowed())
        return;
    if (signal.GesturePhase == engine::GestureState::Executing) {
        UpdateDragRoad(signal.FingerList);
    } else if (signal.GesturePhase == engine::GestureState::Ended ||
               signal.GesturePhase == engine::GestureState::Failed) {
        // Fingers absent from the list are released first, then the listed ones that have ended.
        // Those still down keep their points.
        RemoveMissingFingers(signal.FingerList);
        for (const engine::GestureTouch& finger : signal.FingerList) {
            if (finger.Phase == engine::TouchPhase::Ended)
                RemoveFinger(finger.Id, finger.Phase);
        }
    }
}

void RoadInputController::UpdateDragRoad(FingerList fingerList) {
    // Has to come before the loop: a finger released here, because its point was left behind, is
    // given a new point in the same update.
    RefreshCurrentFingersDictionary(fingerList);
    for (const engine::GestureTouch& finger : fingerList) {
        if (!_fingers.contains(finger.Id))
            AddFinger(finger.Id, FindFreePoint(_mainCameraView.Camera().ScreenToWorld(finger.Position)));
        FireSignalMoveRoadPoint(_fingers.at(finger.Id), finger.Delta);
    }
}

void RoadInputController::RefreshCurrentFingersDictionary(FingerList fingerList) {
    RemoveMissingFingers(fingerList);
    // The limit lies one screen width behind the camera: with the camera at x 50 and a width of
    // 20, a point at 29 is given up and one at 31 is kept.
    const float leftBehindX = _mainCameraView.Transform().Position().x - _screenSize.x;
    for (const engine::GestureTouch& finger : fingerList) {
        const auto held = _fingers.find(finger.Id);
        if (held == _fingers.end())
            continue;
        // Ids are reused: a finger that was lifted during a pause must not hand its point down to the next one.
        const bool isNewFinger = finger.Phase == engine::TouchPhase::Began;
        if (isNewFinger || _roadPointsDatasList[held->second].WorldPosition.x < leftBehindX)
            RemoveFinger(finger.Id, finger.Phase);
    }
}

// The screen height is the reach, and the first and last points are left out. With a height of 10
// and points at distances 4, 7 and 12, the one at 4 already held, the finger gets the one at 7.
int RoadInputController::FindFreePoint(engine::Vec2 worldPosition) const {
    int nearest = 0;
    float nearestDistance = _screenSize.y;
    for (int index = 1; index < RoadPointsListData::ROAD_POINTS_COUNT - 1; ++index) {
        const float distance = glm::distance(worldPosition, engine::Vec2(_roadPointsDatasList[index].WorldPosition));
        const auto holdsIt = [index](const auto& finger) { return finger.second == index; };
        if (distance < nearestDistance && std::ranges::none_of(_fingers, holdsIt)) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Releases nothing when the press ends; held fingers leave the dictionary through OnDrag or a
// reset.
void RoadInputController::OnLongPress(const SignalCoreInputLongPress& signal) {
    if (!IsInputAllowed() || signal.Phase != engine::GestureState::Executing)
        return;
    for (const engine::GestureTouch& finger : signal.FingerList)
        UpdateHoldRoad(finger);
}

void RoadInputController::UpdateHoldRoad(const engine::GestureTouch& finger) {
    const engine::Camera& camera = _mainCameraView.Camera();
    const engine::Vec2 position = camera.ScreenToWorld(finger.Position);
    const auto point = GetClosestRoadPointByX(_roadPointsDatasList, position.x, _screenSize.y);
    if (!point)
        return;
    // Unlike a drag, this does not check whether another finger holds the point. The entry changes
    // before the move is published, so a listener that reads the dictionary, such as
    // RoadGapPointController, finds the new point.
    if (_fingers.contains(finger.Id))
        _fingers[finger.Id] = *point;
    else
        AddFinger(finger.Id, *point);

    // Both positions go through the same camera, so only the finger's own movement on the screen
    // counts, not the camera's travel.
    const float sideways = position.x - camera.ScreenToWorld(finger.PreviousPosition()).x;
    const float rise = position.y - _roadPointsDatasList[*point].WorldPosition.y;
    // The pull has a fixed speed whatever the distance: with a frame of 0.02 seconds, a rise of
    // 1.5 gives 0.02, -1.5 gives -0.02 and 0.2 gives 0. Sideways movement is already a distance,
    // so it takes no frame time.
    const float pull = std::abs(rise) <= HoldDeadZone ? 0 : std::copysign(_clock.DeltaTime(), rise);
    FireSignalMoveRoadPoint(*point, {sideways * _settings.LongPressMoveSpeedX, pull * _settings.LongPressMoveSpeedY});
}

void RoadInputController::AddFinger(int fingerId, int roadPoint) {
    _log.Info("RoadInputController->AddFinger. finger: {0}. roadPoint: {1}", fingerId, roadPoint);
    // An existing entry would not be overwritten, so callers check first that the finger is
    // unknown.
    _fingers.emplace(fingerId, roadPoint);
}

void RoadInputController::RemoveFinger(int fingerId, engine::TouchPhase phase) {
    const auto held = _fingers.find(fingerId);
    if (held == _fingers.end())
        return;
    _log.Info("RoadInputController->RemoveFinger. fingerIndex: {0}. phase: {1}", fingerId, phase);
    // Published before the erase, which would invalidate the iterator that supplies the point.
    _signalBus.Publish(SignalGameRoadRemoveInputPoint{held->second});
    _fingers.erase(held);
}

void RoadInputController::RemoveMissingFingers(FingerList fingerList) {
    for (auto entry = _fingers.begin(); entry != _fingers.end();) {
        // The iterator steps on before RemoveFinger erases the entry; a map erase leaves iterators
        // to other entries valid.
        const int fingerId = (entry++)->first;
        if (std::ranges::find(fingerList, fingerId, &engine::GestureTouch::Id) == fingerList.end())
            RemoveFinger(fingerId, engine::TouchPhase::Canceled);
    }
}

void RoadInputController::FireSignalMoveRoadPoint(int roadPointId, engine::Vec2 moveDelta) {
    _signalBus.Publish(SignalGameInputMoveRoadPoint{roadPointId, engine::Vec3(moveDelta, 0)});
}

void RoadInputController::OnSwitchRoadForward() {
    // Indexes drop by one part so that fingers stay with their points. If a part had 10 points, 14
    // would become 4, and 6 would stop at 1, the lowest index that FindFreePoint searches.
    for (auto& [fingerId, point] : _fingers)
        point = std::max(point - RoadPointsListData::ROAD_PART_POINTS_COUNT, 1);
}

void RoadInputController::OnRoadReset() {
    // The entries stay until the frame ends and then go without removal signals. The callback uses
    // this controller, so it must still exist by then.
    _asyncProcessor.StartRoutine(Utils::WaitForFrameEnd([this] { _fingers.clear(); }));
}

} // namespace game
