/*
 * Sets the profile window's title each time the window is requested, and leaves the other figures
 * alone.
 */
#include "screens/windows/profile/PlayerProfileUIModaleContextController.h"

#include "core/signals/ModaleWindowSignals.h"
#include "core/utils/StringExtensions.h"
#include "screens/windows/profile/PlayerProfileUIModaleContext.h"

namespace game {

PlayerProfileUIModaleContextController::PlayerProfileUIModaleContextController(PlayerProfileUIModaleContext& context,
                                                                               engine::SignalBus& signalBus,
                                                                               const StringExtensions& texts) {
    // The text is looked up on each request, not once at the start, so a language changed in
    // between shows on the next opening. The handler holds references to both objects, which must
    // outlive the subscription.
    _subscriptions.Add<SignalMenuShowModaleWindow<ShowModaleWindowPlayerProfileData>>(
        signalBus, [&context, &texts] { context.TextTitle.Set(texts.Localize("TK_PLAYER_PROFILE_TITLE")); });
}

} // namespace game
