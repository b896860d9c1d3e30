/*
 * Raises Reset on an active magnet when its Elapsed is gone or the player is reset, and lowers it
 * again in Cleanup, so the signal lasts one tick.
 */
#include "level/systems/magnet/ItemsMagnetResetApplySystem.h"

#include "entities/Contexts.h"

namespace game {

ItemsMagnetResetApplySystem::ItemsMagnetResetApplySystem(Contexts& contexts)
    : _magnet(*contexts.Bonus().ItemsMagnetEntity()),
      _playerResets(contexts.Game().CreateCollector(GameMatcher::ResetPlayer)) {}

void ItemsMagnetResetApplySystem::Execute() {
    if (_magnet.IsActive() && (_playerResets.Count() > 0 || !_magnet.HasElapsed()))
        _magnet.SetReset(true);
}

void ItemsMagnetResetApplySystem::Cleanup() {
    _magnet.SetReset(false);
}

} // namespace game
