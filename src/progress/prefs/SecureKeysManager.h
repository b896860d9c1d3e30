#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class Fields;
} // namespace engine

namespace game {

/// The keys that sign the preferences and encipher the cloud save, from assets/settings/signing.json.
/// Changing them resets every verified value of every player. They are never logged.
struct SecureKeysManager {
    /// Gives the keys to the engine's signed preferences; needed before the first signed write or verification.
    static void HandOverKeys(engine::Engine& engine);

    std::vector<std::string> keys;

    void Load(engine::Fields& fields);
};

} // namespace game
