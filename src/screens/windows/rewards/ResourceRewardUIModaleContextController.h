/*
 * Adds the second currency to the shared receipt. The base and this class each subscribe to the
 * same request and write different properties, so neither depends on which handler runs first.
 */
#pragma once

#include "screens/windows/rewards/ReceiptUIModaleContextController.h"
#include "screens/windows/rewards/ResourceRewardUIModaleContext.h"

namespace game {

/// Fills the reward window.
class ResourceRewardUIModaleContextController final
    : public ReceiptUIModaleContextController<ShowModaleWindowResourceRewardData> {
public:
    ResourceRewardUIModaleContextController(ResourceRewardUIModaleContext& context, engine::SignalBus& signalBus)
        : ReceiptUIModaleContextController(context, signalBus, "") {
        _secondResource.Add<SignalMenuShowModaleWindow<ShowModaleWindowResourceRewardData>>(
            signalBus, [&context](const auto& signal) {
                // A count of 0 means a reward in one currency. The text and the icon are written
                // all the same, and the flag alone tells whether to show them.
                context.IsSecondResource.Set(signal.Data.SecondCount > 0);
                context.TextSecondResourceCount.Set(Utils::SweetMoney(signal.Data.SecondCount));
                context.SpriteSecondResourceIcon.Set(signal.Data.SecondResourceIcon);
            });
    }

    // Must end both subscriptions: the base clears only its own.
    void Dispose() override {
        ReceiptUIModaleContextController::Dispose();
        _secondResource.Clear();
    }

private:
    engine::Subscriptions _secondResource;
};

} // namespace game
