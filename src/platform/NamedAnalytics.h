#pragma once

#include <map>
#include <string>
#include <variant>

namespace platform {

using AnalyticsValue = std::variant<int, std::string>;
using AnalyticsValues = std::map<std::string, AnalyticsValue>;
/// Each parameter is a text, or a map of its own.
using AnalyticsParameters = std::map<std::string, std::variant<std::string, AnalyticsValues>>;

/// The analytics service that takes any event by its name.
class NamedAnalytics {
public:
    virtual ~NamedAnalytics() = default;

    virtual void Send(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};

} // namespace platform
