#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "road/states/RoadStateType.h"

namespace engine {
class Log;
} // namespace engine

namespace game {

struct GameComplexityStateData;
struct RoadStateData;

/// Decides what each new half of the road is made of. Every reset leads back to `Normal`.
class RoadStateController final : public engine::Initializable, public engine::Disposable {
public:
    RoadStateController(const GameComplexityStateData& complexityStateData, engine::SignalBus& signalBus,
                        RoadStateData& roadStateData, engine::Log& log);

    void Initialize() override { OnRoadReset(); }
    void Dispose() override { _subscriptions.Clear(); }

    /// Enters the next state and settles the one after it.
    void SwitchRoadState();

private:
    void OnRoadReset();
    void GoToState(RoadStateType state);
    void SetupNextRoadState();
    /// `Normal` when no stage is in force, or when the stage names a state that the road cannot enter.
    RoadStateType DrawRoadType();

    const GameComplexityStateData& _complexityStateData;
    engine::SignalBus& _signalBus;
    RoadStateData& _stateData;
    engine::Log& _log;
    engine::Subscriptions _subscriptions;
};

} // namespace game
