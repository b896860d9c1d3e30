/*
 * Copies the title, the description and the count of each gift request into the window.
 */
#include "screens/windows/rewards/FlashersGiftUIModaleContextController.h"

#include "core/signals/ModaleWindowSignals.h"
#include "screens/windows/rewards/FlashersGiftUIModaleContext.h"

namespace game {

FlashersGiftUIModaleContextController::FlashersGiftUIModaleContextController(FlashersGiftUIModaleContext& context,
                                                                             engine::SignalBus& signalBus) {
    using Request = SignalMenuShowModaleWindow<ShowModaleWindowFlashersGiftData>;
    _subscriptions.Add<Request>(signalBus, [&context](const Request& request) {
        // Both texts are shown as they arrive, with no lookup here, so the sender must supply them
        // already localized.
        context.TextTitle.Set(request.Data.TextTitle);
        context.TextDesc.Set(request.Data.TextDescription);
        context.SetFlashersGiftCount(request.Data.Count);
    });
}

} // namespace game
