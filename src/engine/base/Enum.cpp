/*
 * Turns the text of an enumeration's declaration into a table of names and numbers that Find
 * searches in order; the names are views into that text, which must therefore outlive the table.
 */
#include "engine/base/Enum.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // For blank text find_last_not_of gives npos, and adding 1 wraps it to 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!Trim(declaration).empty()) {
        const std::string_view item = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));
        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos)
            next = std::stoi(std::string(item.substr(equals + 1)));
        // Counting goes on from an explicit number: "Level, Endless = 5, Boss" gives 0, 5 and 6.
        _entries.push_back({Trim(item.substr(0, equals)), next++});
    }
}

const EnumTable::Entry* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(_entries, value, &Entry::Value);
    return found == _entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(_entries, name, &Entry::Name);
    return found == _entries.end() ? nullptr : &*found;
}

} // namespace engine
