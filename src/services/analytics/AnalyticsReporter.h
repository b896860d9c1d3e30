#pragma once

#include "services/analytics/AnalyticsEvents.h"

namespace game {

class CustomEventDelegate;

/// An amount of one of the game's currencies.
struct AnalyticsAmount {
    int Count = 0;
    AnalyticsResoucesCurrency Currency{};
};

/// Builds analytics events and hands them to the custom-event hook.
class AnalyticsReporter final {
public:
    explicit AnalyticsReporter(CustomEventDelegate& hook) : _hook(hook) {}

    void Design(AnalyticsEventName name, std::string key, std::optional<platform::AnalyticsValue> value = {}) const;
    void Source(AnalyticsAmount amount, std::string itemId, AnalyticsItemType itemType) const;
    void Sink(AnalyticsAmount amount, std::string itemId, AnalyticsItemType itemType) const;
    /// A source, unless the amount is nothing.
    void SourceIfAny(AnalyticsAmount amount, std::string itemId, AnalyticsItemType itemType) const;
    void Send(const CustomEvent& event) const;

private:
    void Resource(platform::ResourceFlowType flow, AnalyticsAmount amount, std::string itemId,
                  AnalyticsItemType itemType) const;

    CustomEventDelegate& _hook;
};

} // namespace game
