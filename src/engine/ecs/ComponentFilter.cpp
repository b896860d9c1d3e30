/*
 * Writes a filter as text for messages, naming its components in index order.
 */
#include "engine/ecs/ComponentFilter.h"

#include "engine/ecs/ContextInfo.h"

namespace engine {

std::string ComponentFilter::ToString(const ContextInfo& context) const {
    std::string names;
    for (int index = 0; index < std::ssize(context.ComponentNames); ++index) {
        // With Components 5, the names at indexes 0 and 2 are taken.
        if (Components & ComponentBit(index))
            names.append(names.empty() ? "" : ", ").append(context.ComponentNames[index]);
    }
    return (Needs == Rule::AllOf ? "AllOf(" : "AnyOf(") + names + ")";
}

} // namespace engine
