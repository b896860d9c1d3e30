#pragma once

#include <string_view>

namespace engine {
class SignedPreferences;
class Preferences;
} // namespace engine

namespace game {

/// One balance or counter of the preferences. It stays between 0 and the largest integer, whatever is stored or added.
class StoredCount final {
public:
    enum class Encoding {
        Plain,
        /// Written with a signature, and trusted when read.
        Signed,
        /// Written with a signature, and silently reset to its default when a read finds the signature wrong.
        Verified,
    };

    /// `key` must outlive the count.
    StoredCount(engine::Preferences& preferences, engine::SignedPreferences& signedPreferences, std::string_view key,
                Encoding encoding, int defaultValue);

    int Get() const;
    void Set(int value);
    /// A negative amount takes away.
    void Add(int amount);

private:
    engine::Preferences& _preferences;
    engine::SignedPreferences& _signedPreferences;
    std::string_view _key;
    Encoding _encoding;
    int _defaultValue;
};

} // namespace game
