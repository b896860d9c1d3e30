#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace engine {
class Log;
} // namespace engine

namespace game {

struct RoadBehaviourStateData;
struct RoadPointsFingersDictionaryData;
struct RoadStateData;

/// Reports when a finger takes the point at a gap and when it lets go, so that the gap marker can give way.
class RoadGapPointController final : public engine::Disposable {
public:
    RoadGapPointController(engine::SignalBus& signalBus, RoadStateData& roadStateData,
                           const RoadBehaviourStateData& roadBehaviourStateData,
                           const RoadPointsFingersDictionaryData& roadPointsFingersDictionaryData, engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

private:
    /// A finger holds the current state's gap point.
    bool IsMoveGapAttentionPoint() const;
    /// The point is the current state's gap point.
    bool IsRemoveInputPoint(int pointIndex) const;
    void OnRemoveInputPoint(int pointIndex);
    /// Publishes only a change.
    void SetControlActive(bool isActive);

    engine::SignalBus& _signalBus;
    const RoadStateData& _stateData;
    const RoadBehaviourStateData& _behaviourData;
    const RoadPointsFingersDictionaryData& _fingersData;
    bool _isControlGapAttentionPointActive = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
