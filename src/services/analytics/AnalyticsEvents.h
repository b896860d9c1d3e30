#pragma once

#include "core/utils/CustomEvent.h"
#include "platform/NamedAnalytics.h"
#include "platform/TypedAnalytics.h"
#include "services/analytics/AnalyticsNames.h"

namespace game {

/// A design event: something that the player did.
struct CEAnalytics final : CustomEvent {
    AnalyticsEventName EventName{};
    std::map<std::string, std::optional<platform::AnalyticsValue>> Parameters;

    /// The name, then each key and value that is set, joined by colons.
    std::string GetEventForSend() const;
};

/// A purchase.
struct CEAnalyticsBusiness final : CustomEvent {
    std::string cartType;
    AnalyticsBusinesItemType itemType{};
    std::string itemId;
    int amount = 0;
    std::string currency = "USD";
    std::string AndroidReceipt;
};

/// A currency was earned or spent.
struct CEAnalyticsResources final : CustomEvent {
    platform::ResourceFlowType flowType{};
    AnalyticsItemType itemType{};
    std::string itemId;
    int amount = 0;
    AnalyticsResoucesCurrency resourceCurrency{};
};

/// A level run was begun, won or lost.
struct CEAnalyticsProgression final : CustomEvent {
    platform::ProgressionStatus progressionStatus{};
    std::optional<std::string> progression01;
    std::optional<std::string> progression02;
    std::optional<std::string> progression03;
    int value = 0;
};

} // namespace game
