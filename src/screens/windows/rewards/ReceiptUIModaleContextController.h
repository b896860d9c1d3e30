/*
 * Holds the filling that the receipt windows share. A derived controller picks the request type
 * and the prefix, and the constructor subscribes to requests of that type alone.
 */
#pragma once

#include "core/signals/ModaleWindowSignals.h"
#include "core/utils/Utils.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "screens/windows/rewards/ReceiptUIModaleContext.h"

namespace game {

/// Copies each request with a `Record` into a window that announces tablets or panaceas.
template <class Record>
class ReceiptUIModaleContextController : public engine::Disposable {
public:
    void Dispose() override { _subscriptions.Clear(); }

protected:
    ReceiptUIModaleContextController(ReceiptUIModaleContext& context, engine::SignalBus& signalBus,
                                     const char* countPrefix) {
        // The prefix is captured as a bare pointer, not a copy, so it must outlive the
        // subscription; a string literal does.
        _subscriptions.Add<SignalMenuShowModaleWindow<Record>>(signalBus, [&context, countPrefix](const auto& signal) {
            context.TextTitle.Set(signal.Data.TextTitle);
            context.TextDesc.Set(signal.Data.TextDescription);
            context.SpriteResourceIcon.Set(signal.Data.ResoucreIcon);
            // An empty prefix leaves the number plain, and "+" marks it as a gain.
            context.TextResourceCount.Set(countPrefix + Utils::SweetMoney(signal.Data.Count));
        });
    }

private:
    engine::Subscriptions _subscriptions;
};

} // namespace game
