#pragma once

#include "engine/Engine.h"
#include "platform/desktop/DesktopInstaller.h"

namespace engine {
class SignedPreferences;
}

namespace game {

struct GameOptions {
    engine::EngineOptions Engine;
    /// Binds the outside services, before anything of the game is bound.
    std::function<void(engine::Container&)> InstallPlatform = platform::DesktopInstaller{};
    /// May write preferences before any service reads them.
    std::function<void(engine::SignedPreferences&)> PreparePreferences;
};

/// The whole game, without a window: whoever makes it feeds its engine with touches and frames.
class Game final {
public:
    /// Loads the scene and starts every service. Throws `engine::AssetError` when an asset is broken.
    explicit Game(GameOptions options);

    engine::Engine& Engine() { return _engine; }

private:
    void Install(engine::Container& container) const;

    GameOptions _options;
    engine::Engine _engine;
};

} // namespace game
