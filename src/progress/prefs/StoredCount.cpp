/*
 * Keeps one count under its key, writing it plain or signed as the encoding says. `Add` is built
 * on `Get` and `Set`, so it passes through the same verification and lower limit.
 */
#include "progress/prefs/StoredCount.h"

#include <algorithm>

#include "core/utils/Utils.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SignedPreferences.h"

namespace game {

StoredCount::StoredCount(engine::Preferences& preferences, engine::SignedPreferences& signedPreferences,
                         std::string_view key, Encoding encoding, int defaultValue)
    : _preferences(preferences),
      _signedPreferences(signedPreferences),
      _key(key),
      _encoding(encoding),
      _defaultValue(defaultValue) {}

int StoredCount::Get() const {
    // The reset must come before the read below, which then returns the default.
    if (_encoding == Encoding::Verified && !_signedPreferences.VerifyInt(_key))
        _signedPreferences.SetInt(_key, _defaultValue);
    return std::max(_preferences.GetInt(_key, _defaultValue), 0);
}

void StoredCount::Set(int value) {
    const int count = std::max(value, 0);
    if (_encoding == Encoding::Plain)
        _preferences.SetInt(_key, count);
    else
        _signedPreferences.SetInt(_key, count);
}

void StoredCount::Add(int amount) {
    // Taking 30 from 20 gives -10, which `Set` stores as 0.
    Set(Utils::AddSaturated(Get(), amount));
}

} // namespace game
