/*
 * Keeps every value as an int, a float or a string in one map. The setters meet in `Set`, which
 * marks a change only for a real difference, and `TakeChangedText` turns the whole map into JSON
 * when that mark is set. `LoadText` goes the other way and leaves the mark alone, so loading does
 * not itself cause a save.
 */
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

template <class T>
T ClampedTo(const nlohmann::json& number) {
    using Limits = std::numeric_limits<T>;
    // Clamped as a double, which holds every int exactly, because casting a number out of range
    // would be undefined: 3000000000 becomes 2147483647.
    return static_cast<T>(std::clamp<double>(number.get<double>(), Limits::lowest(), Limits::max()));
}

} // namespace

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    // `LoadText` stores whole numbers as int, so a float saved as 2.0 comes back as the int 2.
    // Without this step it would then read as the fallback.
    if (const int* whole = Find<int>(key))
        return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteAll() {
    _values.clear();
    // Set even when the map was already empty: `Storage::EraseAll` relies on `TakeChangedText`
    // returning a text right after this.
    _isChanged = true;
}

bool Preferences::LoadText(const std::string& text) {
    const auto document = nlohmann::json::parse(text, nullptr, false);
    // With exceptions turned off, a syntax error gives a discarded value, which is no object
    // either. Both cases leave before the old values are cleared.
    if (!document.is_object())
        return false;
    _values.clear();
    for (const auto& [key, value] : document.items())
        // Whether a number is whole does not depend on how it is spelled: 1e9 is an integer.
        if (value.is_number() && value == std::trunc(value.get<double>()))
            _values[key] = ClampedTo<int>(value);
        else if (value.is_number())
            _values[key] = ClampedTo<float>(value);
        else if (value.is_string())
            _values[key] = value.get<std::string>();
    return true;
}

std::optional<std::string> Preferences::TakeChangedText() {
    // Reads and clears the mark in one step, so a second call without a change in between returns
    // nothing.
    if (!std::exchange(_isChanged, false))
        return std::nullopt;
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : _values)
        document[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    // Invalid UTF-8 in a string is replaced by U+FFFD; the default handler would throw.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    // The variant compares the type as well: 1 after 1.0f is a change, while setting 1 again is
    // not and causes no write.
    if (found == _values.end() || found->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        _isChanged = true;
    }
}

} // namespace engine
