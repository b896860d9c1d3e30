/*
 * Resolves dotted member paths through nested contexts and keeps the commands that a context owns.
 */
#include "engine/binding/DataContext.h"

#include <algorithm>

namespace engine {

ContextMember* DataContext::Find(std::string_view path) const {
    const std::string_view name = path.substr(0, path.find('.'));
    const auto entry = std::ranges::find(_members, name, &Entry::Name);
    if (entry == _members.end())
        return nullptr;
    if (name.size() == path.size())
        return entry->Member;
    const auto* nested = dynamic_cast<const DataContext*>(entry->Member);
    // For "Header.TextScore" the name has 6 characters, so the nested context is asked for the
    // text from position 7, "TextScore".
    return nested ? nested->Find(path.substr(name.size() + 1)) : nullptr;
}

void DataContext::Own(std::string_view name, std::unique_ptr<Command> command) {
    // Held by pointer, the command keeps its address when _commands grows, so the entry in
    // _members stays valid.
    Add(name, *_commands.emplace_back(std::move(command)));
}

} // namespace engine
