#pragma once

#include <utility>
#include <vector>

#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "road/line/RoadLine.h"
#include "road/line/RoadSmoother.h"
#include "road/states/RoadStateType.h"
#include "world/View.h"

namespace engine {
class Tweens;
} // namespace engine

namespace game {

class FallingRoadView;
class NormalRoadView;
struct CoreStateData;
struct RoadBehaviourStateData;
struct RoadPointsListData;
struct RoadStateData;

/// Turns the control points into the road that is seen and driven on: smooths them, cuts the line as the road's state
/// asks and hands the stretches to the solid and the falling view. It rebuilds at most once a frame, after the camera
/// has moved, and allocates only while its buffers are still growing.
///
/// Data: GapAttentionPoint.
class RoadView final : public View,
                       public engine::Initializable,
                       public engine::FixedTickable,
                       public engine::LateTickable,
                       public engine::Disposable {
public:
    /// The marker that shows where a gap is.
    engine::Transform* GapAttentionPoint = nullptr;

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void Initialize() override;
    void FixedTick() override { RequestUpdate(); }
    void LateTick() override;
    void Dispose() override { _subscriptions.Clear(); }

    /// The marker shrinks away while a finger holds the gap point, and grows back afterwards.
    void PlayInputGapAttentionPoint(bool isActive);

private:
    /// Outside a run only a reset rebuilds the road.
    void RequestUpdate();
    void OnReset();
    void OnSwitchRoadForward();
    void SwitchNextFallingRoad();
    void DisableFallingRoad();

    void UpdateRoad();
    void UpdateFalling();
    void UpdateAfterFalling();
    RoadLine GetSmoothLine(std::vector<engine::Vec3>& buffer, RoadLineSmoothState lineState) const;
    /// Splits the whole line into the main and the second array. The stretch between the halves is always solid.
    std::pair<RoadLine, RoadLine> UpdateFallingRoadBothParts(bool isNormalPartFirst);
    void UpdateGapAttentionPoint(RoadStateType state);
    engine::Vec2 SolidGapCentre() const;
    void SetActiveGapAttentionPoint(bool isActive);

    engine::Injected<FallingRoadView> _fallingRoadView;
    engine::Injected<NormalRoadView> _normalRoadView;
    engine::Injected<const RoadStateData> _roadStateData;
    engine::Injected<const CoreStateData> _coreStateData;
    engine::Injected<RoadPointsListData> _pointsData;
    engine::Injected<const RoadBehaviourStateData> _behaviourData;
    engine::Injected<engine::Tweens> _tweens;

    RoadSmoother _smoother;
    std::vector<engine::Vec3> _allWorldPointsCache;
    bool _fixedUpdateFlag = false;        ///< The road is to be rebuilt after this frame.
    bool _disableFallingRoadFlag = false; ///< The falling pieces are on.
    engine::Tween _gapAttentionPointTween;
    engine::Subscriptions _subscriptions;
};

} // namespace game
