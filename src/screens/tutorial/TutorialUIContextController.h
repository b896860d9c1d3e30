#pragma once

#include <string>

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tween.h"

namespace engine {
class Tweens;
}

namespace game {

class PlayerData;
class TutorialUIContext;
struct CoreStateData;
struct SignalCoreGameStart;
struct SignalCoreStateChange;
struct TutorialData;

/// Shows the tutorial's hints and the notice of the first endless run, and keeps both out of the pause screen's way.
class TutorialUIContextController final : public engine::Disposable {
public:
    TutorialUIContextController(TutorialUIContext& context, engine::SignalBus& signalBus,
                                const TutorialData& tutorialData, const PlayerData& playerData,
                                const CoreStateData& coreStateData, engine::Tweens& tweens);

    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnShow(const std::string& text);
    void BringDoctorIn(const std::string& text);
    void OnHide(float durationRate);
    void OnGameStart(const SignalCoreGameStart& start);
    void OnStateChange(const SignalCoreStateChange& change);

    TutorialUIContext& _context;
    const TutorialData& _tutorialData;
    const PlayerData& _playerData;
    const CoreStateData& _coreStateData;
    engine::Tweens& _tweens;
    /// A show came and no hide yet.
    bool _isShowingTutorialDoctor = false;
    /// The overlay was hidden by a pause.
    bool _isPauseHideFlag = false;
    engine::Tween _endlessInfoDelay;
    engine::Subscriptions _subscriptions;
};

} // namespace game
