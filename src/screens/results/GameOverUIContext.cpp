/*
 * Registers the two commands of the results screen and publishes a signal for each click.
 */
#include "screens/results/GameOverUIContext.h"

#include "core/signals/MenuSignals.h"
#include "core/signals/ServiceSignals.h"
#include "engine/signals/SignalBus.h"

namespace game {

GameOverUIContext::GameOverUIContext(engine::SignalBus& signalBus) : _signalBus(signalBus) {
    AddCommand("OnClickContinue", &GameOverUIContext::OnClickContinue);
    AddCommand("OnClickRewardedVideo", &GameOverUIContext::OnClickRewardedVideo);
}

void GameOverUIContext::OnClickContinue() {
    _signalBus.Publish<SignalMenuClickMainMenu>();
}

void GameOverUIContext::OnClickRewardedVideo() {
    // The type tells subscribers which reward was asked for; no tablets are added here.
    _signalBus.Publish(SignalMenuClickRewardVideo{.RewardVideoType = RewardVideoType::GameOverDoubleTablets});
}

} // namespace game
