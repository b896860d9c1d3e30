/*
 * Builds the text id of a design event, with its parameters in the sorted order of the map's keys.
 */
#include "services/analytics/AnalyticsEvents.h"

#include "engine/base/Format.h"

namespace game {

std::string CEAnalytics::GetEventForSend() const {
    std::string id = fmt::format("{}", EventName);
    // For an event `E`, `a` set to 5 and `b` without a value give `E:a:5:b`; an empty key adds its
    // value alone.
    for (const auto& [key, value] : Parameters) {
        if (!key.empty())
            id += ":" + key;
        if (value)
            id += std::visit([](const auto& shown) { return fmt::format(":{}", shown); }, *value);
    }
    return id;
}

} // namespace game
