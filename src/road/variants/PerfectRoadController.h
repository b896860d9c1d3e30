#pragma once

#include <vector>

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "road/line/RoadLine.h"
#include "road/variants/PerfectRoadPartData.h"

namespace engine {
class Tweens;
} // namespace engine

namespace game {

struct CoreStateData;
struct SignalGameCarWheelsCollideRoad;

/// The beginnings of a trail that marks where the wheels have kept to the road. The game does not bind it, and nothing
/// gives it a road to follow or starts a stretch, so its steps have nothing to do.
class PerfectRoadController final : public engine::FixedTickable, public engine::Disposable {
public:
    PerfectRoadController(engine::SignalBus& signalBus, const CoreStateData& coreStateData, engine::Tweens& tweens);

    void FixedTick() override;
    void Dispose() override { _subscriptions.Clear(); }

    /// A flight of more than half a second ends the current stretch.
    void OnCarWheelsCollideRoad(const SignalGameCarWheelsCollideRoad& signal);

private:
    void OnGameStart();
    void OnSwitchRoadForward();

    const CoreStateData& _coreStateData;
    engine::Tweens& _tweens;
    RoadLine _roadPointsArray;
    std::vector<PerfectRoadPartData> _roadPartsDataList;
    bool _isWheelsCollideRoad = true;
    bool _isCreateNewPart = true;
    engine::Tween _clearPointsDelayTween;
    engine::Subscriptions _subscriptions;
};

} // namespace game
