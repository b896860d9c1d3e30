#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "progress/vehicles/VehicleType.h"

namespace game {

class AsyncProcessor;
class Contexts;
class PlayerData;
class PlayerLevelsData;
struct CoreStateData;
struct GameComplexityStateData;
struct SignalMenuClickPlay;

/// Turns a play click into a run: the pre-start at once, the start one frame later.
class GameStartController final : public engine::Disposable {
public:
    GameStartController(engine::SignalBus& signalBus, GameComplexityStateData& complexityStateData,
                        AsyncProcessor& asyncProcessor, Contexts& contexts, const PlayerData& playerData,
                        const CoreStateData& coreStateData, const PlayerLevelsData& levelsData, engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnClickPlay(const SignalMenuClickPlay& click);
    bool IsLockedVehicleShown() const;

    engine::SignalBus& _signalBus;
    AsyncProcessor& _asyncProcessor;
    Contexts& _contexts;
    const PlayerData& _playerData;
    const CoreStateData& _coreStateData;
    const PlayerLevelsData& _levelsData;
    engine::Subscriptions _subscriptions;
    /// The vehicle that the garage centred last.
    VehicleType _lastPickVehicle = VehicleType::Ambulance;
};

} // namespace game
