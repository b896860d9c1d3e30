/*
 * Looks texts up in the tables, with a check for empty keys, and fills numbered placeholders.
 */
#include "core/utils/StringExtensions.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/text/ReplaceAll.h"
#include "engine/text/TextTables.h"

namespace game {

std::string StringExtensions::Localize(std::string_view key) const {
    // Only reports the mistake: the lookup still runs and supplies the text to show.
    if (key.empty())
        _log.Error("Text for localization is empty or null!");
    return _tables.Localize(key);
}

bool StringExtensions::IsKeyExist(std::string_view key) const {
    if (key.empty())
        throw std::invalid_argument("Key is null or empty");
    return _tables.HasKey(key);
}

std::string StringExtensions::Format(std::string text, std::initializer_list<std::string> arguments) {
    // Doubled braces are literal in fmt, so index 0 searches for "{0}" and index 1 for "{1}".
    for (int index = 0; const std::string& argument : arguments)
        engine::ReplaceAll(text, fmt::format("{{{}}}", index++), argument);
    return text;
}

} // namespace game
