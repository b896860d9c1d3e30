#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {
class Log;
class TextTables;
} // namespace engine

namespace game {

/// The game's way to its texts.
class StringExtensions final {
public:
    StringExtensions(const engine::TextTables& tables, engine::Log& log) : _tables(tables), _log(log) {}

    /// The key's text in the current language, with its placeholders as "{0}" to "{2}". Never fails: an unknown key
    /// shows as "##key##", and an empty one logs an error and shows as "####".
    std::string Localize(std::string_view key) const;

    /// The key's text with the arguments in its placeholders.
    template <class First, class... Rest>
    std::string Localize(std::string_view key, const First& first, const Rest&... rest) const {
        return Format(Localize(key), {fmt::to_string(first), fmt::to_string(rest)...});
    }

    /// Throws `std::invalid_argument` for an empty key.
    bool IsKeyExist(std::string_view key) const;

    /// Puts the arguments into the placeholders of a localized text. A text is data, so nothing in it is an error: a
    /// placeholder without an argument stays as it is.
    static std::string Format(std::string text, std::initializer_list<std::string> arguments);

private:
    const engine::TextTables& _tables;
    engine::Log& _log;
};

} // namespace game
