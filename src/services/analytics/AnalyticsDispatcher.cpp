/*
 * Receives events from the custom-event hook, picks a `Send` overload by their actual type, and
 * translates them for the analytics services. Each overload writes a log line first and then calls
 * the typed service. Design and business events go to the named service as well, in a nested form;
 * resource and progression events go to the typed one alone. A purchase also has its receipt text
 * parsed on the way.
 */
#include "services/analytics/AnalyticsDispatcher.h"

#include <stdexcept>

#include "core/utils/CustomEventDelegate.h"
#include "core/utils/LogsLogger.h"
#include "engine/base/Log.h"
#include "services/purchases/AndroidReceiptData.h"

namespace game {

// `_hookConnection` is declared last, so the listener is registered once the members it uses are
// ready, and is the first to go on destruction. The handler captures `this`, so the object must
// stay at its address while connected.
AnalyticsDispatcher::AnalyticsDispatcher(CustomEventDelegate& hook, platform::TypedAnalytics& typed,
                                         platform::NamedAnalytics& named, LogsLogger& logger, engine::Log& log)
    : _typed(typed),
      _named(named),
      _logger(logger),
      _log(log),
      _hookConnection(hook.ActionCustomEvent.Listen([this](const game::CustomEvent& event) { CustomEvent(event); })) {}

// A pointer `dynamic_cast` gives null for another type, so an event falls through to its own
// branch. The four types are final, which makes the order of the tests irrelevant. A new kind of
// event needs both a branch here and a `Send` overload.
void AnalyticsDispatcher::CustomEvent(const game::CustomEvent& cEvent) {
    if (const auto* design = dynamic_cast<const CEAnalytics*>(&cEvent))
        Send(*design);
    else if (const auto* business = dynamic_cast<const CEAnalyticsBusiness*>(&cEvent))
        Send(*business);
    else if (const auto* resources = dynamic_cast<const CEAnalyticsResources*>(&cEvent))
        Send(*resources);
    else if (const auto* progression = dynamic_cast<const CEAnalyticsProgression*>(&cEvent))
        Send(*progression);
}

void AnalyticsDispatcher::Send(const CEAnalytics& event) {
    const std::string id = event.GetEventForSend();
    _logger.Log(*this, "send GA DesignEvent = " + id);
    _typed.SendDesign(id);

    platform::AnalyticsParameters parameters;
    // The event name is the outer key. Under it, a parameter `score` with the value 120 becomes
    // the nested pair `score` and 120, while a `score` without a value becomes the plain text
    // `score`.
    auto& parameter = parameters[fmt::format("{}", event.EventName)];
    for (const auto& [key, value] : event.Parameters) {
        if (value)
            parameter = platform::AnalyticsValues{{key, *value}};
        else
            parameter = key;
    }
    _named.Send("Design", parameters);
}

void AnalyticsDispatcher::Send(const CEAnalyticsBusiness& event) {
    _logger.Log(
        *this,
        fmt::format("send GA Busines Event cartType = {}; itemType = {}; itemId = {}; amount = {}, currency = {}",
                    event.cartType, event.itemType, event.itemId, event.amount, event.currency));
    // A missing or unreadable receipt yields an empty one instead of stopping here, so the
    // purchase is still reported.
    const AndroidReceiptData receipt = ReadReceipt(event.AndroidReceipt);
    const std::string itemType = fmt::format("{}", event.itemType);
    _typed.SendBusiness({.Currency = event.currency,
                         .Amount = event.amount,
                         .ItemType = itemType,
                         .ItemId = event.itemId,
                         .CartType = event.cartType,
                         .Receipt = receipt.PayloadEntry("json"),
                         .Signature = receipt.PayloadEntry("signature")});
    // Nested as item type, item id, amount: an item `pack` for 199 arrives as `pack` with 199
    // under its type. Currency, cart type and receipt are left to the typed service.
    _named.Send("Business", {{itemType, platform::AnalyticsValues{{event.itemId, event.amount}}}});
}

void AnalyticsDispatcher::Send(const CEAnalyticsResources& event) {
    _logger.Log(
        *this,
        fmt::format(
            "send GA Resources Event flowType = {}; itemType = {}; itemId = {}; amount = {}, resourceCurrency = {}",
            event.flowType, event.itemType, event.itemId, event.amount, event.resourceCurrency));
    _typed.SendResource({.FlowType = event.flowType,
                         .Currency = fmt::format("{}", event.resourceCurrency),
                         .Amount = event.amount,
                         .ItemType = fmt::format("{}", event.itemType),
                         .ItemId = event.itemId});
}

void AnalyticsDispatcher::Send(const CEAnalyticsProgression& event) {
    _logger.Log(*this, fmt::format("send GA Progression Event progressionStatus = {}; progression01 = {}; "
                                   "progression02 = {}; progression03 = {}, value = {}",
                                   event.progressionStatus, event.progression01.value_or(""),
                                   event.progression02.value_or(""), event.progression03.value_or(""), event.value));
    // The optionals are passed on as they are, so an unset part stays distinct from an empty text;
    // the log line prints both as nothing.
    _typed.SendProgression(
        {event.progressionStatus, event.progression01, event.progression02, event.progression03, event.value});
}

// Empty text skips the parser, so a purchase without a receipt logs no error. Only
// `std::invalid_argument` is caught; any other exception would leave through `CustomEvent`.
AndroidReceiptData AnalyticsDispatcher::ReadReceipt(const std::string& text) {
    try {
        return text.empty() ? AndroidReceiptData{} : AndroidReceiptData::FromJson(text);
    } catch (const std::invalid_argument& error) {
        _log.Error("AnalyticsDispatcher->CE. Exception business event when parse android receipt data: {}",
                   error.what());
        return {};
    }
}

} // namespace game
