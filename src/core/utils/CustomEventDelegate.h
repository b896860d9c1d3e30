#pragma once

#include "core/utils/CustomEvent.h"
#include "engine/base/Event.h"

namespace game {

/// The hook between those who build analytics events and those who send them.
class CustomEventDelegate final {
public:
    /// Hands the event to every attached handler before it returns.
    void OnEvent(const CustomEvent& cEvent) { ActionCustomEvent.Raise(cEvent); }

    engine::Event<const CustomEvent&> ActionCustomEvent;
};

} // namespace game
