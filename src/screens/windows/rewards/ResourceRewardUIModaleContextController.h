#pragma once

#include "screens/windows/rewards/ReceiptUIModaleContextController.h"
#include "screens/windows/rewards/ResourceRewardUIModaleContext.h"

namespace game {

/// Fills the reward window.
class ResourceRewardUIModaleContextController final
    : public ReceiptUIModaleContextController<ShowModaleWindowResourceRewardData> {
public:
    ResourceRewardUIModaleContextController(ResourceRewardUIModaleContext& context, engine::SignalBus& signalBus)
        : ReceiptUIModaleContextController(context, signalBus, "") {}
};

} // namespace game
