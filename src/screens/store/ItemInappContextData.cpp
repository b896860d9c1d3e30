#include "screens/store/ItemInappContextData.h"

#include "core/signals/ServiceSignals.h"
#include "engine/base/Log.h"
#include "engine/signals/SignalBus.h"

namespace game {

ItemInappContextData::ItemInappContextData(engine::SignalBus& signalBus, engine::Log& log)
    : _signalBus(signalBus), _log(log) {
    AddCommand("OnClickBuy", &ItemInappContextData::OnClickBuy);
}

void ItemInappContextData::OnClickBuy() {
    _log.Info("ItemInappContextData->OnClickBuy. InappType; {}.", InappType);
    _signalBus.Publish(SignalMenuClickInappItem{.InappType = InappType});
}

} // namespace game
