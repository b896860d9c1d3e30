/*
 * Hands out each field of an object once, so that whatever is left in `_unread` after loading
 * counts as unknown.
 */
#include "engine/data/Fields.h"

#include <fmt/format.h>

namespace engine {

std::optional<DataNode> Fields::Take(std::string_view name) {
    const auto found = std::ranges::find(_unread, name, &DataNode::Key);
    if (found == _unread.end())
        return std::nullopt;
    // Copied first, because erasing invalidates `found`.
    const DataNode field = *found;
    _unread.erase(found);
    return field;
}

void Fields::RejectUnknown() const {
    if (!_unread.empty())
        _unread.front().Fail("unknown field");
}

void Fields::FailMissing(std::string_view name) const {
    _node.Fail(fmt::format("the field \"{}\" is missing", name));
}

} // namespace engine
