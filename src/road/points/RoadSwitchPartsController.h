#pragma once

#include "engine/base/Math.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace engine {
class Log;
class Random;
} // namespace engine

namespace game {

class Contexts;
class MainCameraView;
class RoadStateController;
struct CoreStateData;
struct GameComplexityStateData;
struct RoadBehaviourStateData;
struct RoadPointsListData;
struct RoadStateData;
struct TutorialData;

/// Makes the road endless: when the camera nears its end, the first half is recycled as a new second half.
class RoadSwitchPartsController final : public engine::Tickable, public engine::Disposable {
public:
    RoadSwitchPartsController(MainCameraView& mainCameraView, engine::SignalBus& signalBus,
                              const CoreStateData& coreStateData, RoadStateData& roadStateData,
                              RoadStateController& roadStateController, RoadPointsListData& roadPointsListData,
                              const RoadBehaviourStateData& roadMoveBehaviourData, const TutorialData& tutorialData,
                              const GameComplexityStateData& gameComplexityData, Contexts& contexts,
                              engine::Random& random, engine::Log& log);

    /// Switches at most once, however far ahead the camera is.
    void Tick() override;
    void Dispose() override { _subscriptions.Clear(); }

    void SwitchParts();

private:
    void RotateHalves();
    /// Once the road has left the gap states, their offsets become part of the logical positions.
    void FoldGap();
    void GenerateSecondHalf();
    float NextPointY();

    MainCameraView& _mainCameraView;
    engine::SignalBus& _signalBus;
    const CoreStateData& _coreStateData;
    RoadStateData& _stateData;
    RoadStateController& _stateController;
    RoadPointsListData& _pointsListData;
    const RoadBehaviourStateData& _behaviourData;
    const TutorialData& _tutorialData;
    const GameComplexityStateData& _complexityData;
    engine::Random& _random;
    engine::Vec2 _screenSize;
    float _initRoadPositionY;
    engine::Subscriptions _subscriptions;
};

} // namespace game
