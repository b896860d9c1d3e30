#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "level/tutorial/DoctorLine.h"
#include "level/tutorial/TutorialStepType.h"

namespace engine {
class Gestures;
class Log;
class Tweens;
} // namespace engine

namespace game {

class DoctorScript;
class PrefsManager;
struct CoreStateData;
struct SignalCoreGameOver;
struct SignalCoreStateChange;
struct SignalCoreUpdateScore;
struct SignalMenuStateChange;
struct TutorialData;

/// Leads a new player through the first runs: moves from step to step, stores each, tells the overlay what the doctor
/// says, and all but stops the game while a hint waits for a gesture.
class CoreTutorialController final : public engine::Disposable {
public:
    CoreTutorialController(engine::SignalBus& signalBus, const DoctorScript& script, PrefsManager& prefsManager,
                           TutorialData& tutorialData, const CoreStateData& coreStateData, engine::Gestures& gestures,
                           engine::Tweens& tweens, engine::Log& log);

    void Dispose() override;

private:
    void SubscribeToScreens();
    void SubscribeToRun();
    void OnMenuStateChange(const SignalMenuStateChange& change);
    void OnCoreStateChange(const SignalCoreStateChange& change);
    void OnUpdateScore(const SignalCoreUpdateScore& score);
    void OnGameOver(const SignalCoreGameOver& gameOver);

    TutorialStepType Step() const;
    void GoToStep(TutorialStepType step);
    void BeginHint(TutorialStepType step);
    void IntroducePatient();
    void ExplainHpDisplay();
    void ExplainRoadDrag();
    void ExplainFlasher();
    void ExplainDisease();
    void SayFarewell();

    engine::Tween NewHintSequence();
    /// Schedules a line of the doctor's script, in real seconds from the start of the hint.
    void SayAt(float time, DoctorLine line);
    /// Ends the hint at the player's drag or at `time`, whichever comes first, and then calls `onEnd`.
    void EndByDragOrAt(float time, const std::function<void()>& onEnd);
    void AwaitDrag(std::function<void()> onDrag);
    /// Drops whatever is being said or awaited, and sends the doctor away.
    void EndHint(float hideRate);
    void SetTimeScale(float timeScale, float duration);

    engine::SignalBus& _signalBus;
    const DoctorScript& _script;
    PrefsManager& _prefsManager;
    TutorialData& _tutorialData;
    const CoreStateData& _coreStateData;
    engine::Gestures& _gestures;
    engine::Tweens& _tweens;
    engine::Log& _log;
    engine::Tween _tutorialActiveSequence;
    engine::Connection _dragRecognizer;
    engine::Subscriptions _subscriptions;
};

} // namespace game
