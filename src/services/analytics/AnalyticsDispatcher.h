#pragma once

#include "engine/base/Event.h"
#include "services/analytics/AnalyticsEvents.h"

namespace engine {
class Log;
} // namespace engine

namespace game {

class CustomEventDelegate;
class LogsLogger;
struct AndroidReceiptData;

/// Sends every event that passes the custom-event hook to the two analytics services, for as long as it lives.
class AnalyticsDispatcher final {
public:
    AnalyticsDispatcher(CustomEventDelegate& hook, platform::TypedAnalytics& typed, platform::NamedAnalytics& named,
                        LogsLogger& logger, engine::Log& log);

    /// An event of an unknown kind sends nothing.
    void CustomEvent(const game::CustomEvent& cEvent);

private:
    void Send(const CEAnalytics& event);
    void Send(const CEAnalyticsBusiness& event);
    void Send(const CEAnalyticsResources& event);
    void Send(const CEAnalyticsProgression& event);
    /// Empty when there is none, or when it cannot be read.
    AndroidReceiptData ReadReceipt(const std::string& text);

    platform::TypedAnalytics& _typed;
    platform::NamedAnalytics& _named;
    LogsLogger& _logger;
    engine::Log& _log;
    engine::Connection _hookConnection;
};

} // namespace game
