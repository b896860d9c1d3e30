#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "road/RoadControllerSettings.h"

namespace engine {
class Log;
} // namespace engine

namespace game {

class RoadView;
struct SignalGameRoadControllersReset;

/// The road as a run sees it: resets it at a game over, a revive and a completed level.
class RoadController final : public engine::Disposable {
public:
    using Settings = RoadControllerSettings;

    RoadController(RoadView& roadView, engine::SignalBus& signalBus, engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnGameOver();
    /// The controllers lay the points out first, so that the views draw the new road.
    void ResetRoad(const SignalGameRoadControllersReset& reset);

    engine::SignalBus& _signalBus;
    engine::Log& _log;
    engine::Subscriptions _subscriptions;
};

} // namespace game
