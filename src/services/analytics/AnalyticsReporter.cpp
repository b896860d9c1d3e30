/*
 * Turns calls about design events and currency flows into event objects and passes them to one
 * custom-event hook. Source and Sink differ only in the flow type they give to Resource, and
 * Design and Resource both end in Send. Nothing is kept between calls.
 */
#include "services/analytics/AnalyticsReporter.h"

#include "core/utils/CustomEventDelegate.h"

namespace game {

void AnalyticsReporter::Design(AnalyticsEventName name, std::string key,
                               std::optional<platform::AnalyticsValue> value) const {
    CEAnalytics event;
    event.EventName = name;
    event.Parameters.emplace(std::move(key), std::move(value));
    Send(event);
}

void AnalyticsReporter::Source(AnalyticsAmount amount, std::string itemId, AnalyticsItemType itemType) const {
    Resource(platform::ResourceFlowType::Source, amount, std::move(itemId), itemType);
}

void AnalyticsReporter::Sink(AnalyticsAmount amount, std::string itemId, AnalyticsItemType itemType) const {
    Resource(platform::ResourceFlowType::Sink, amount, std::move(itemId), itemType);
}

void AnalyticsReporter::SourceIfAny(AnalyticsAmount amount, std::string itemId, AnalyticsItemType itemType) const {
    // A count of 1 is sent, while 0 and negative counts are dropped. Source itself has no such
    // check.
    if (amount.Count > 0)
        Source(amount, std::move(itemId), itemType);
}

void AnalyticsReporter::Send(const CustomEvent& event) const {
    // Design and Resource pass an event that is a local variable of theirs, so this reference
    // holds only until they return.
    _hook.OnEvent(event);
}

void AnalyticsReporter::Resource(platform::ResourceFlowType flow, AnalyticsAmount amount, std::string itemId,
                                 AnalyticsItemType itemType) const {
    CEAnalyticsResources event;
    event.flowType = flow;
    event.itemType = itemType;
    event.itemId = std::move(itemId);
    event.amount = amount.Count;
    event.resourceCurrency = amount.Currency;
    Send(event);
}

} // namespace game
