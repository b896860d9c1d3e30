/*
 * Watches bonus impacts for a magnet bonus and restarts the one shared magnet entity. The length
 * comes from the settings once, in Initialize; each pickup only puts the timer back to 0 and
 * renews Active.
 */
#include "level/systems/magnet/ItemsMagnetActivateSystem.h"

#include "entities/Contexts.h"
#include "level/GameControllerSettings.h"
#include "world/bonuses/BonusView.h"

namespace game {

// The magnet entity is dereferenced here, so it must exist before this system is built.
ItemsMagnetActivateSystem::ItemsMagnetActivateSystem(Contexts& contexts, const GameControllerSettings& settings)
    : ReactiveSystem(contexts.Bonus(), BonusMatcher::PlayerImpact),
      _magnet(*contexts.Bonus().ItemsMagnetEntity()),
      _settings(settings) {}

void ItemsMagnetActivateSystem::Initialize() {
    _magnet.AddDuration(_settings.ItemsMagnetDuration);
}

bool ItemsMagnetActivateSystem::Filter(const BonusEntity& entity) const {
    // The cast gives null for a view of another kind, which drops the impact.
    const auto* bonus = dynamic_cast<const BonusView*>(entity.PlayerImpact().View);
    return bonus && bonus->BonusType() == BonusType::ItemsMagnet;
}

// The impacts themselves are not looked at: two magnets taken in one tick start it once.
void ItemsMagnetActivateSystem::Execute(const Entities&) {
    _magnet.ReplaceElapsed(0);
    // Off and on again, so that the aura starts over too.
    _magnet.SetActive(false);
    _magnet.SetActive(true);
}

} // namespace game
