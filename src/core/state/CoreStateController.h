#pragma once

#include <functional>

#include "core/state/CoreStateType.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace engine {
class Log;
class Tweens;
} // namespace engine

namespace game {

class AsyncProcessor;
struct CoreStateData;
struct SignalCorePreGameStart;

/// Moves the game between the main menu, play, pause and the preparation of a game over.
///
/// A change that waits for the end of the frame decides on the state that it finds then.
class CoreStateController final : public engine::Disposable {
public:
    CoreStateController(engine::SignalBus& signalBus, CoreStateData& coreStateData, AsyncProcessor& asyncProcessor,
                        engine::Tweens& tweens, engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnGamePreStart(const SignalCorePreGameStart& signal);
    void OnDeactivatePatientTablet();
    void OnBackEvent();
    void OnReanimate();

    void TogglePause();
    void SetPatientDead(bool isDead);
    void AtFrameEnd(std::function<void()> action);
    void GoToState(CoreStateType type);

    engine::SignalBus& _signalBus;
    CoreStateData& _coreStateData;
    AsyncProcessor& _asyncProcessor;
    engine::Tweens& _tweens;
    engine::Log& _log;
    engine::Subscriptions _subscriptions;
};

} // namespace game
