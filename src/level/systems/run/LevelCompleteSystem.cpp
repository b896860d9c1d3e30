/*
 * Decides when a level run is won: a game start arms it, and a first impact that finds the target
 * reached starts a delayed completion. PathogensEradicatedCounterSystem has to count a tick's hits
 * before this system compares, or the last hit would go unnoticed.
 */
#include "level/systems/run/LevelCompleteSystem.h"

#include "core/state/CoreStateData.h"
#include "engine/tween/Tweens.h"
#include "entities/Contexts.h"
#include "level/progression/GameLevelController.h"

namespace game {

namespace {

/// Seconds of real time.
constexpr float CompleteDelay = 0.5f;

} // namespace

LevelCompleteSystem::LevelCompleteSystem(Contexts& contexts, GameLevelController& levelController,
                                         const CoreStateData& coreState, engine::Tweens& tweens)
    : _game(contexts.Game()), _levelController(levelController), _coreState(coreState), _tweens(tweens) {
    Watch(_game, GameMatcher::GameOver);
    Watch(_game, GameMatcher::GameStart);
    Watch(_game, GameMatcher::DiseaseImpact);
}

bool LevelCompleteSystem::Filter(const GameEntity& entity) const {
    return entity.IsGameOver() || entity.IsGameStart() || (entity.IsDiseaseImpact() && entity.IsFirstImpact());
}

void LevelCompleteSystem::Execute(const Entities& entities) {
    for (const GameEntity* event : entities) {
        if (event->IsDiseaseImpact()) {
            OnFirstImpact();
        } else {
            // Both a game over and a new start drop a completion that is still waiting, so it
            // cannot reach into the next run.
            _completeDelay.Kill();
            _isHunting = event->IsGameStart() && _coreState.GameType == GameType::Level;
        }
    }
}

void LevelCompleteSystem::OnFirstImpact() {
    // With a target of 10, a count of 9 returns. Several hits in one tick may overshoot, so 11
    // passes as well.
    if (!_isHunting || _game.LevelPathogensEradicated().Value < _game.LevelPathogensEradicate().Value)
        return;
    // Disarmed at once, so that more hits during the delay do not start a second one.
    _isHunting = false;
    _completeDelay = _tweens.DelayedCall(CompleteDelay, [this] {
        // A game over later in the frame than this system's tick has not reached it yet.
        if (_coreState.StateType != CoreStateType::MainMenu)
            _levelController.CompleteLevel();
    });
    _completeDelay.SetUnscaled();
}

} // namespace game
