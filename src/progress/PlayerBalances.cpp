/*
 * Splits a signed change into the credit or debit call of the player's data, then publishes the
 * resulting total rather than the difference. Listeners can therefore show the signal's count as
 * it is.
 */
#include "progress/PlayerBalances.h"

#include "core/signals/EconomySignals.h"
#include "engine/signals/SignalBus.h"
#include "progress/PlayerData.h"

namespace game {

void PlayerBalances::ChangeTabletsCount(int count, Notice notice) {
    if (count == 0)
        return;
    // Debits take a positive amount: a count of -3 becomes `DebitTablets(3)`.
    count > 0 ? _playerData.CreditTablets(count) : _playerData.DebitTablets(-count);
    if (notice == Notice::Notify)
        _signalBus.Publish(SignalCoreUpdateTablets{.Count = _playerData.TabletsCount()});
}

void PlayerBalances::ChangePanaceasCount(int count, Notice notice) {
    if (count == 0)
        return;
    count > 0 ? _playerData.CreditPanaceas(count) : _playerData.DebitPanaceas(-count);
    if (notice == Notice::Notify)
        _signalBus.Publish(SignalCoreUpdatePanaceas{.Count = _playerData.PanaceasCount()});
}

void PlayerBalances::ChangeFlashersCount(int count) {
    // A count of 0 goes through as a debit of nothing, and the signal still follows.
    count > 0 ? _playerData.CreditFlashers(count) : _playerData.DebitFlashers(-count);
    _signalBus.Publish(SignalCoreUpdateFlashers{.Count = _playerData.FlashersCount()});
}

} // namespace game
