/*
 * Loads one table per language at the start and answers lookups from the table that `_current`
 * points to. Markers stay in the tables and are replaced in a copy at each `Localize`, so the
 * stored texts never change.
 */
#include "engine/text/TextTables.h"

#include <fmt/format.h>

#include "engine/data/Assets.h"
#include "engine/text/ReplaceAll.h"

namespace engine {

namespace {

const std::string Folder = "text/";

// Applied in this order, each to the result of the one before. "Hi ##0;>>Bye" becomes "Hi {0},"
// and "Bye" on a new line, with {0} left for the caller to fill.
constexpr std::pair<std::string_view, std::string_view> Markers[] = {
    {";", ","}, {">>", "\n"}, {"##0", "{0}"}, {"##1", "{1}"}, {"##2", "{2}"}};

} // namespace

TextTables::TextTables(Assets& assets, std::string deviceLanguage) : _deviceLanguage(std::move(deviceLanguage)) {
    const DataValue& defaultFile = assets.Data(Folder + std::string(DefaultLanguage));
    for (const std::string& name : assets.List(Folder, ".json")) {
        const DataValue& file = assets.Data(name);
        // Dropping the folder leaves the language code as the table's key: text/en becomes en.
        const Table& table = _tables[name.substr(Folder.size())] = ReadTable(file);
        // Checked in one direction only: a key that the default language lacks is accepted.
        for (const DataValue& entry : defaultFile.Children)
            if (!table.contains(entry.Key))
                file.Fail(fmt::format("the text {} is missing", entry.Key));
    }
    // An iterator into this object's own map, so a copied object would still point into the tables
    // of the first.
    _current = _tables.find(DefaultLanguage);
}

bool TextTables::HasKey(std::string_view key) const {
    return _current->second.contains(key);
}

std::string TextTables::Localize(std::string_view key) const {
    const auto found = _current->second.find(key);
    if (found == _current->second.end())
        return fmt::format("##{}##", key);
    std::string text = found->second;
    for (const auto& [marker, replacement] : Markers)
        ReplaceAll(text, marker, replacement);
    return text;
}

std::optional<std::string> TextTables::DeviceLanguage() const {
    return _tables.contains(_deviceLanguage) ? std::optional(_deviceLanguage) : std::nullopt;
}

void TextTables::ChangeLanguage(std::string_view code) {
    if (const auto found = _tables.find(code); found != _tables.end()) {
        // Switched before the event is raised, so that listeners calling `Localize` already get
        // the new language.
        _current = found;
        LanguageChanged.Raise();
    }
}

TextTables::Table TextTables::ReadTable(const DataValue& file) {
    Table table;
    for (const DataValue& entry : file.Children) {
        if (entry.Type != DataValue::Kind::Text)
            entry.Fail("expected a text");
        // When a key occurs twice, the later text wins.
        table[entry.Key] = entry.Text;
    }
    return table;
}

} // namespace engine
