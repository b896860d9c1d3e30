#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares an enumeration whose names are known at run time, for logs, JSON and keys alike:
///
///     ENGINE_ENUM(GameType, Level, Endless = 5);
#define ENGINE_ENUM(Name, ...)                                                                                         \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) {                                                \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumDeclaration(value);
};

/// The names and numbers of one enumeration, parsed from the text of its declaration.
class EnumTable final {
public:
    struct Entry {
        std::string_view Name;
        int Value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::span<const Entry> Entries() const { return _entries; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

/// Empty for a number that the enumeration does not list.
template <NamedEnum E>
std::string_view EnumName(E value) {
    const auto* entry = EnumTable::Of<E>().Find(static_cast<int>(value));
    return entry ? entry->Name : std::string_view();
}

/// The value with the given name or number, if there is one.
template <NamedEnum E, class NameOrNumber>
std::optional<E> ParseEnum(const NameOrNumber& key) {
    const auto* entry = EnumTable::Of<E>().Find(key);
    return entry ? std::optional(static_cast<E>(entry->Value)) : std::nullopt;
}

/// Every value, in the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries())
        values.push_back(static_cast<E>(entry.Value));
    return values;
}

} // namespace engine
