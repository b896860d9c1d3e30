/*
 * Builds the engine and starts it on the main scene. Components are registered, keys handed over
 * and preferences prepared before Start, since loading the scene and its services may need them.
 */
#include "core/installers/Game.h"

#include "core/installers/CoreInstaller.h"
#include "core/installers/components/GameComponents.h"
#include "engine/storage/Storage.h"
#include "progress/prefs/SecureKeysManager.h"

namespace game {

// The engine is built from the member, not from the moved parameter, which works because _options
// is declared before _engine.
Game::Game(GameOptions options) : _options(std::move(options)), _engine(_options.Engine) {
    RegisterGameComponents(_engine.Components());
    SecureKeysManager::HandOverKeys(_engine);
    if (_options.PreparePreferences)
        _options.PreparePreferences(_engine.Storage().SignedPreferences());
    _engine.Start("scene/main", [this](engine::Container& container) { Install(container); });
}

// The platform's services go in first, so the game's bindings can resolve them.
void Game::Install(engine::Container& container) const {
    _options.InstallPlatform(container);
    CoreInstaller::Install(container);
}

} // namespace game
