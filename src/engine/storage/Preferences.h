#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The player's key-value preferences, in memory; `Storage` carries each frame's changes to the disk.
///
/// A key that is missing, or holds a value of another type, reads as the fallback.
class Preferences final {
public:
    int GetInt(std::string_view key, int fallback = 0) const;
    /// An integer reads as a float too.
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteAll();

    /// Replaces every value by those of a text made by `TakeChangedText`. False, and no change, when the text is no
    /// JSON object. Members that no preference can hold are dropped; numbers out of range are clamped.
    bool LoadText(const std::string& text);
    /// All the values as a JSON object, if any has changed since the last call.
    std::optional<std::string> TakeChangedText();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> _values;
    bool _isChanged = false;
};

} // namespace engine
