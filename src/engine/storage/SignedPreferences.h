#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Preferences;

/// Writes preferences with a keyed signature beside them, so that a value edited by hand can be told, and enciphers
/// texts with the same keys. A signed value stays an ordinary preference and is read through `Preferences`.
class SignedPreferences final {
public:
    explicit SignedPreferences(Preferences& preferences);

    /// Call before anything else here. What was signed or enciphered with other keys no longer verifies.
    void SetKeys(std::span<const std::string> keys);

    void SetInt(std::string_view key, int value);
    /// Stored as the integer 1 or 0.
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string_view value);

    /// Whether the key holds an integer that `SetInt` wrote under this very key.
    bool VerifyInt(std::string_view key) const;

    /// Authenticated encryption. The result is ASCII and differs from call to call.
    std::string Encrypt(std::string_view text) const;
    /// Nothing when the text is damaged or was enciphered with other keys.
    std::optional<std::string> Decrypt(std::string_view encrypted) const;

private:
    using Key = std::array<unsigned char, 32>;

    std::string Sign(std::string_view key, std::string_view value) const;

    Preferences& _preferences;
    Key _signingKey{};
    Key _cipherKey{};
};

} // namespace engine
