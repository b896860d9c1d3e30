#pragma once

#include <optional>
#include <string>

#include "engine/base/Enum.h"

namespace platform {

ENGINE_ENUM(ResourceFlowType, Source = 1, Sink);
ENGINE_ENUM(ProgressionStatus, Start = 1, Complete, Fail);

/// A purchase for real money.
struct BusinessEvent {
    std::string Currency;
    int Amount = 0;
    std::string ItemType;
    std::string ItemId;
    std::string CartType;
    std::optional<std::string> Receipt;
    std::optional<std::string> Signature;
};

/// A currency of the game was earned or spent.
struct ResourceEvent {
    ResourceFlowType FlowType{};
    std::string Currency;
    int Amount = 0;
    std::string ItemType;
    std::string ItemId;
};

/// A stage of the game was begun or ended. The three texts name it, from the coarsest to the finest.
struct ProgressionEvent {
    ProgressionStatus Status{};
    std::optional<std::string> Progression01;
    std::optional<std::string> Progression02;
    std::optional<std::string> Progression03;
    int Score = 0;
};

/// The analytics service that takes events of fixed kinds.
class TypedAnalytics {
public:
    virtual ~TypedAnalytics() = default;

    /// Call before the first event.
    virtual void Initialize() = 0;
    virtual void SendDesign(const std::string& eventId) = 0;
    virtual void SendBusiness(const BusinessEvent& event) = 0;
    virtual void SendResource(const ResourceEvent& event) = 0;
    virtual void SendProgression(const ProgressionEvent& event) = 0;
};

} // namespace platform
