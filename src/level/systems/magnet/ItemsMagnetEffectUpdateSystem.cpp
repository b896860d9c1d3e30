/*
 * Ties the aura effect to the life of the magnet entity through two collectors, one for Active and
 * one for Reset. An activation plays the particles, places the aura at the vehicle and lets it
 * chase; a reset undoes this.
 */
#include "level/systems/magnet/ItemsMagnetEffectUpdateSystem.h"

#include "entities/Contexts.h"
#include "level/GameControllerSettings.h"
#include "world/effects/ItemsMagnetAureEffectView.h"

namespace game {

ItemsMagnetEffectUpdateSystem::ItemsMagnetEffectUpdateSystem(Contexts& contexts, const PlayerEntity& player,
                                                             const GameControllerSettings& settings)
    : _effects(contexts.Effect()),
      _player(player),
      _settings(settings),
      _activations(
          contexts.Bonus().CreateCollector(BonusMatcher::AllOf(BonusMatcher::ItemsMagnet, BonusMatcher::Active))),
      _resets(contexts.Bonus().CreateCollector(BonusMatcher::AllOf(BonusMatcher::ItemsMagnet, BonusMatcher::Reset))) {}

void ItemsMagnetEffectUpdateSystem::Initialize() {
    BaseReactiveSystem::Initialize();
    // The delay is negative, so adding it shortens the aura: a magnet of 10 seconds gives 9.5. The
    // magnet's duration must therefore be more than half a second.
    _effects.BonusItemsMagnetEffectView().Instance->Prepare(_settings.ItemsMagnetDuration +
                                                            ITEMS_MAGNET_AURA_FADE_OUT_DELAY);
}

void ItemsMagnetEffectUpdateSystem::Execute() {
    EffectEntity& aura = *_effects.BonusItemsMagnetEffectViewEntity();
    // Collects the flag being set, not its value, which is why ItemsMagnetActivateSystem switches
    // Active off and on for a magnet already running.
    if (_activations.Count() > 0) {
        aura.BonusItemsMagnetEffectView().Instance->PlayParticles();
        aura.ReplacePosition(_player.SyncPosition().Value);
        aura.SetChasePlayer(true);
    }
    // Comes second, so that a reset in the same tick as an activation leaves the aura cleared.
    if (_resets.Count() > 0) {
        aura.BonusItemsMagnetEffectView().Instance->ResetParticles();
        aura.SetChasePlayer(false);
    }
}

} // namespace game
