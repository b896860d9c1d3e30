/*
 * Looks a path up in the contexts in scope and reports a missing name or a wrong type against the
 * scene data that asked for it.
 */
#include "engine/binding/ContextScope.h"

#include <fmt/format.h>

namespace engine {

ContextMember& ContextScope::Find(std::string_view path, const DataNode& place) const {
    // The nearest context was entered last, so it is tried first and hides the same path further
    // out.
    for (auto context = _contexts.rbegin(); context != _contexts.rend(); ++context) {
        if (ContextMember* member = (*context)->Find(path))
            return *member;
    }
    place.Fail(fmt::format("the context has no \"{}\"", path));
}

void ContextScope::FailKind(std::string_view path, const DataNode& place) {
    place.Fail(fmt::format("\"{}\" is not of the type that is needed here", path));
}

} // namespace engine
