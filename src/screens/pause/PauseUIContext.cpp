/*
 * Registers the pause screen's three commands by name and turns each click into one signal,
 * leaving the reaction to the subscribers.
 */
#include "screens/pause/PauseUIContext.h"

#include "core/signals/InputSignals.h"
#include "core/signals/MenuSignals.h"
#include "engine/signals/SignalBus.h"

namespace game {

PauseUIContext::PauseUIContext(engine::SignalBus& signalBus) : _signalBus(signalBus) {
    // The names are plain strings, so the compiler does not notice when one stops matching.
    AddCommand("OnClickContinue", &PauseUIContext::OnClickContinue);
    AddCommand("OnClickMainMenu", &PauseUIContext::OnClickMainMenu);
    AddCommand("OnClickRestart", &PauseUIContext::OnClickRestart);
}

void PauseUIContext::OnClickContinue() {
    _signalBus.Publish<SignalCoreBackEvent>();
}

void PauseUIContext::OnClickMainMenu() {
    _signalBus.Publish<SignalMenuClickMainMenu>();
}

void PauseUIContext::OnClickRestart() {
    _signalBus.Publish<SignalMenuClickRestart>();
}

} // namespace game
