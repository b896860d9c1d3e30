/*
 * Keeps the number of chosen packs and derives the flashers, the cost and the shortage from it.
 * Opening the window resets the choice, the plus and minus buttons move it, and buying publishes
 * it for others to carry out. Nothing is cached besides the count: each step asks for the player's
 * tablets again, so tablets gained or spent meanwhile are taken into account.
 */
#include "screens/windows/flashers/FlasherBuyUIModaleContextController.h"

#include "core/signals/EconomySignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/ModaleWindowSignals.h"
#include "core/utils/StringExtensions.h"
#include "core/utils/Utils.h"
#include "level/GameControllerSettings.h"
#include "progress/PlayerData.h"
#include "screens/windows/flashers/FlasherBuyUIModaleContext.h"

namespace game {

FlasherBuyUIModaleContextController::FlasherBuyUIModaleContextController(FlasherBuyUIModaleContext& context,
                                                                         engine::SignalBus& signalBus,
                                                                         const GameControllerSettings& gameSettings,
                                                                         const PlayerData& playerData,
                                                                         const StringExtensions& texts)
    : _context(context), _signalBus(signalBus), _gameSettings(gameSettings), _playerData(playerData), _texts(texts) {
    _subscriptions.Add<SignalMenuShowModaleWindow<ShowModaleWindowFlasherBuyData>>(signalBus, [this] { OnShow(); });
    _subscriptions.Add<SignalMenuClickFlashersBuy>(signalBus, [this] { OnBuy(); });
    _subscriptions.Add<SignalMenuClickChangeFlashers>(
        signalBus, [this](const auto& signal) { OnChangeFlashers(signal.IsIncrease); });
}

void FlasherBuyUIModaleContextController::OnShow() {
    _packsCount = 1;
    _context.TextTitle.Set(_texts.Localize("TK_BUY_FLASHERS_TITLE"));
    // Set without a check, so a shortage shows only after the player taps a button.
    _context.IsEnoughResource.Set(true);
    _context.IsShowNotEnoughDesc.Set(false);
    _context.UpdateFlashersCount(Flashers(), Cost(), false);
}

void FlasherBuyUIModaleContextController::OnBuy() {
    // Needed because the count may stand one pack too high, and because the opening doesn't check
    // the first pack.
    if (!IsAffordable()) {
        _context.IsEnoughResource.Set(false);
        return;
    }
    // Nothing is deducted or granted here. The signal carries packs, flashers and total price, all
    // taken from the same count.
    _signalBus.Publish(SignalCoreFlasherBuy{
        .FlashersPackCount = _packsCount, .FlashersPacksAmount = Flashers(), .FlashersPacksPrice = Cost()});
}

void FlasherBuyUIModaleContextController::OnChangeFlashers(bool isIncrease) {
    if (isIncrease) {
        // Checks the cost before the step, which lets the count pass the limit once. With packs of
        // 5 at 10 tablets each and 120 tablets, it goes 1, 2, 3 (cost 150, 30 missing) and then
        // stays at 3.
        _packsCount += IsAffordable() ? 1 : 0;
    } else if (_packsCount > 1) {
        --_packsCount;
    } else if (!_context.IsShowNotEnoughDesc.Get()) {
        // Already at one pack with no shortage shown: the punch answers the tap, and nothing else
        // changes. If the shortage is shown, the code goes on, so that this tap hides it.
        _context.DOFlasherCountPunchAnimation();
        return;
    }

    // At one pack the shortage shows only after a tap on plus. With 30 tablets and a pack for 50,
    // plus shows 20 missing and the next minus hides it, though the pack is still too dear.
    const bool isShowMissing = !IsAffordable() && (isIncrease || _packsCount > 1);
    _context.IsEnoughResource.Set(IsAffordable());
    _context.IsShowNotEnoughDesc.Set(isShowMissing);
    _context.UpdateFlashersCount(Flashers(), Cost(), true);
    // Written only when the cost exceeds the tablets, so the difference is positive.
    if (isShowMissing)
        _context.TextDescription.Set(Utils::SweetMoney(Cost() - _playerData.TabletsCount()));
}

int FlasherBuyUIModaleContextController::Flashers() const {
    return _packsCount * _gameSettings.FlashersPackAmount;
}

int FlasherBuyUIModaleContextController::Cost() const {
    // The price is per flasher, not per pack: 2 packs of 5 at 10 tablets cost 100.
    return Flashers() * _gameSettings.FlasherPrice;
}

bool FlasherBuyUIModaleContextController::IsAffordable() const {
    return _playerData.IsEnoughTablets(Cost());
}

} // namespace game
