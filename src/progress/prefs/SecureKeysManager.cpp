/*
 * Takes the list of keys from the `settings/signing` data, which `Load` fills, and sets it on the
 * engine's signed preferences.
 */
#include "progress/prefs/SecureKeysManager.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/storage/Storage.h"

namespace game {

void SecureKeysManager::HandOverKeys(engine::Engine& engine) {
    engine.Storage().SignedPreferences().SetKeys(engine.Data("settings/signing").As<SecureKeysManager>().keys);
}

void SecureKeysManager::Load(engine::Fields& fields) {
    fields.Require("keys", keys);
}

} // namespace game
