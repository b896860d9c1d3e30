#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace engine {

class Assets;
struct DataValue;

/// The texts of every language, one table from key to text for each, and the language now shown.
class TextTables final {
public:
    /// The language shown until another is chosen. Its table must exist, and every other must have all its keys.
    static constexpr std::string_view DefaultLanguage = "en";

    /// Reads every assets/text/<code>.json.
    TextTables(Assets& assets, std::string deviceLanguage);
    TextTables(const TextTables&) = delete;
    TextTables& operator=(const TextTables&) = delete;

    bool HasKey(std::string_view key) const;

    /// The key's text in the current language, with the tables' markers replaced: ";" by ",", ">>" by a line break, and
    /// "##0" to "##2" by the placeholders "{0}" to "{2}". An unknown key gives "##key##".
    std::string Localize(std::string_view key) const;

    const std::string& CurrentLanguage() const { return _current->first; }
    /// The device's language, if there is a table for it.
    std::optional<std::string> DeviceLanguage() const;

    /// Raises `LanguageChanged`, even for the language already shown. A code without a table is ignored.
    void ChangeLanguage(std::string_view code);

    Event<> LanguageChanged;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    using Tables = std::map<std::string, Table, std::less<>>;

    static Table ReadTable(const DataValue& file);

    Tables _tables;
    Tables::const_iterator _current;
    std::string _deviceLanguage;
};

} // namespace engine
