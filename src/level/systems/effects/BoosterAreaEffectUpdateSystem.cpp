/*
 * Drives the single booster glow entity from two collected events, a booster area being entered
 * and the player being reset. An entry restarts the particles, the timer and the chase; a missing
 * Elapsed ends the chase.
 */
#include "level/systems/effects/BoosterAreaEffectUpdateSystem.h"

#include "entities/Contexts.h"
#include "world/effects/BoosterAreaEffectView.h"

namespace game {

BoosterAreaEffectUpdateSystem::BoosterAreaEffectUpdateSystem(Contexts& contexts, const PlayerEntity& player)
    : _effects(contexts.Effect()),
      _player(player),
      _entries(contexts.Player().CreateCollector(PlayerMatcher::BoosterAreaActive)),
      _playerResets(contexts.Game().CreateCollector(GameMatcher::ResetPlayer)) {}

void BoosterAreaEffectUpdateSystem::Initialize() {
    BaseReactiveSystem::Initialize();
    _effects.BoosterAreaEffectViewEntity()->AddDuration(EFFECT_DURATION);
    _effects.BoosterAreaEffectView().Instance->Prepare(EFFECT_DURATION);
}

void BoosterAreaEffectUpdateSystem::Execute() {
    EffectEntity& glow = *_effects.BoosterAreaEffectViewEntity();
    // The collector only tells that a change took place, so the player's flag is read again for
    // its present value.
    if (_entries.Count() > 0 && _player.IsBoosterAreaActive()) {
        glow.BoosterAreaEffectView().Instance->PlayParticles();
        // Must come before the HasElapsed() test below, which would otherwise end the chase in the
        // tick it began.
        glow.ReplaceElapsed(0);
        glow.ReplacePosition(_player.SyncPosition().Value);
        glow.SetChasePlayer(true);
    }
    if (!glow.HasElapsed())
        glow.SetChasePlayer(false);
    // Handled last, so that a reset wins over an entry in the same tick.
    if (_playerResets.Count() > 0) {
        glow.BoosterAreaEffectView().Instance->ResetParticles();
        glow.SetChasePlayer(false);
    }
}

} // namespace game
