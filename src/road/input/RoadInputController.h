#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/container/Lifecycle.h"
#include "engine/input/GestureTouch.h"
#include "engine/signals/Subscriptions.h"
#include "road/points/RoadPointData.h"

namespace engine {
class Clock;
class Log;
} // namespace engine

namespace game {

class AsyncProcessor;
class Contexts;
class MainCameraView;
struct CoreStateData;
struct RoadControllerSettings;
struct RoadPointsFingersDictionaryData;
struct RoadPointsListData;
struct SignalCoreInputDrag;
struct SignalCoreInputLongPress;
struct TutorialData;

/// Ties each finger to one road point and turns its gestures into moves of that point.
/// A dragging finger keeps its point; a resting one draws the point that is passing it to its own height.
class RoadInputController final : public engine::Disposable {
public:
    RoadInputController(MainCameraView& mainCameraView, Contexts& contexts, const RoadControllerSettings& settings,
                        const CoreStateData& coreStateData, engine::SignalBus& signalBus,
                        AsyncProcessor& asyncProcessor, const RoadPointsListData& roadPointsListData,
                        RoadPointsFingersDictionaryData& roadPointsFingersDictionaryData,
                        const TutorialData& tutorialData, const engine::Clock& clock, engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

private:
    using FingerList = std::span<const engine::GestureTouch>;

    bool IsInputAllowed() const;

    void OnDrag(const SignalCoreInputDrag& signal);
    void UpdateDragRoad(FingerList fingerList);
    /// Lets go of the fingers that are gone, and of those whose point has been left behind.
    void RefreshCurrentFingersDictionary(FingerList fingerList);
    /// Point 0, which input never moves, when no free point is within reach.
    int FindFreePoint(engine::Vec2 worldPosition) const;

    void OnLongPress(const SignalCoreInputLongPress& signal);
    void UpdateHoldRoad(const engine::GestureTouch& finger);

    void AddFinger(int fingerId, int roadPoint);
    void RemoveFinger(int fingerId, engine::TouchPhase phase);
    void RemoveMissingFingers(FingerList fingerList);
    void FireSignalMoveRoadPoint(int roadPointId, engine::Vec2 moveDelta);

    void OnSwitchRoadForward();
    void OnRoadReset();

    MainCameraView& _mainCameraView;
    const RoadControllerSettings& _settings;
    const CoreStateData& _coreStateData;
    engine::SignalBus& _signalBus;
    AsyncProcessor& _asyncProcessor;
    const std::vector<RoadPointData>& _roadPointsDatasList;
    std::map<int, int>& _fingers;
    const TutorialData& _tutorialData;
    const engine::Clock& _clock;
    engine::Log& _log;
    engine::Vec2 _screenSize;
    engine::Subscriptions _subscriptions;
};

} // namespace game
