/*
 * Signs preferences and enciphers texts with two keys that `SetKeys` derives from one list of
 * strings. A setter stores the plain value under its key and the signature, in Base64, under the
 * key plus ".signature". `VerifyInt` signs the stored value again and compares the two texts.
 * `Encrypt` and `Decrypt` touch no preference: nonce, tag and ciphertext travel together in one
 * Base64 text.
 */
#include "engine/storage/SignedPreferences.h"

#include <stdexcept>
#include <vector>

#include <sodium.h>

#include "engine/storage/Preferences.h"

namespace engine {

namespace {

using Bytes = std::vector<unsigned char>;

// Signatures are compared as text, so another variant could make those already stored stop
// matching.
constexpr int Base64Variant = sodium_base64_VARIANT_ORIGINAL;
// Context and key ids go into the derivation. Changing them gives other keys, and what was signed
// or enciphered before no longer verifies.
constexpr char KeyContext[crypto_kdf_CONTEXTBYTES + 1] = "SignPref";
constexpr std::uint64_t SigningKeyId = 1;
constexpr std::uint64_t CipherKeyId = 2;
/// What an enciphered text carries besides the text: its nonce first, then its authentication tag.
constexpr std::size_t CipherOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string SignatureKey(std::string_view key) {
    return std::string(key) + ".signature";
}

std::string ToBase64(std::span<const unsigned char> bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), Base64Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), Base64Variant);
    text.pop_back(); // The terminator.
    return text;
}

/// Empty when the text is not Base64.
Bytes FromBase64(std::string_view text) {
    // Decoding never gives more bytes than there are characters, so this buffer is large enough
    // and is cut to size afterwards. As no end pointer is passed, left-over characters count as a
    // failure.
    Bytes bytes(text.size());
    std::size_t size = 0;
    const bool isValid = !text.empty() && sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(),
                                                            nullptr, &size, nullptr, Base64Variant) == 0;
    bytes.resize(isValid ? size : 0);
    return bytes;
}

} // namespace

SignedPreferences::SignedPreferences(Preferences& preferences) : _preferences(preferences) {
    static_assert(sizeof(Key) == crypto_kdf_KEYBYTES && sizeof(Key) == crypto_secretbox_KEYBYTES);
    // A repeated initialisation returns 1, which is fine; only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

void SignedPreferences::SetKeys(std::span<const std::string> keys) {
    std::string joined;
    // The zero after each string keeps the borders: "ab", "c" and "a", "bc" would otherwise join
    // to the same text and give the same keys. The order of the strings counts too.
    for (const std::string& key : keys)
        joined += key + '\0';
    Key master;
    // Hashing brings a text of any length to the fixed size that the key derivation takes.
    crypto_generichash(master.data(), master.size(), BytesOf(joined), joined.size(), nullptr, 0);
    crypto_kdf_derive_from_key(_signingKey.data(), _signingKey.size(), SigningKeyId, KeyContext, master.data());
    crypto_kdf_derive_from_key(_cipherKey.data(), _cipherKey.size(), CipherKeyId, KeyContext, master.data());
}

void SignedPreferences::SetInt(std::string_view key, int value) {
    _preferences.SetInt(key, value);
    // The decimal text is what gets signed, and `VerifyInt` has to form exactly the same text from
    // the stored integer.
    _preferences.SetString(SignatureKey(key), Sign(key, std::to_string(value)));
}

void SignedPreferences::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void SignedPreferences::SetString(std::string_view key, std::string_view value) {
    _preferences.SetString(key, value);
    _preferences.SetString(SignatureKey(key), Sign(key, value));
}

bool SignedPreferences::VerifyInt(std::string_view key) const {
    // A missing key reads as 0, so without `HasKey` a left-over signature of 0 would verify for a
    // value that is gone.
    return _preferences.HasKey(key) &&
           _preferences.GetString(SignatureKey(key)) == Sign(key, std::to_string(_preferences.GetInt(key)));
}

std::string SignedPreferences::Encrypt(std::string_view text) const {
    // The nonce takes 24 bytes, the tag 16, and the ciphertext is as long as the text: 5 bytes
    // give a box of 45, or 60 characters of Base64.
    Bytes box(CipherOverhead + text.size());
    // A nonce must not be used twice with one key, so each call draws a new random one. It is not
    // secret and is stored in front for `Decrypt`.
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES, BytesOf(text), text.size(), box.data(),
                          _cipherKey.data());
    return ToBase64(box);
}

std::optional<std::string> SignedPreferences::Decrypt(std::string_view encrypted) const {
    const Bytes box = FromBase64(encrypted);
    // A shorter box cannot hold a nonce and a tag, and the subtraction below would wrap round. A
    // box of exactly this size is an enciphered empty text.
    if (box.size() < CipherOverhead)
        return std::nullopt;
    std::string text(box.size() - CipherOverhead, '\0');
    const int status = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char*>(text.data()), box.data() + crypto_secretbox_NONCEBYTES,
        box.size() - crypto_secretbox_NONCEBYTES, box.data(), _cipherKey.data());
    return status == 0 ? std::optional(text) : std::nullopt;
}

// The zero keeps key and value apart: "a" with "12" and "a1" with "2" would otherwise be signed
// alike.
std::string SignedPreferences::Sign(std::string_view key, std::string_view value) const {
    // The key is signed along, so that a value cannot be copied to another key together with its signature.
    const std::string message = std::string(key) + '\0' + std::string(value);
    // The shortest hash that libsodium offers: 16 bytes, which become 24 characters of Base64.
    std::array<unsigned char, crypto_generichash_BYTES_MIN> signature;
    crypto_generichash(signature.data(), signature.size(), BytesOf(message), message.size(), _signingKey.data(),
                       _signingKey.size());
    return ToBase64(signature);
}

} // namespace engine
