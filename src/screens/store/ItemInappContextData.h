#pragma once

#include "engine/binding/Property.h"
#include "services/purchases/InappType.h"

namespace engine {
class Log;
class SignalBus;
} // namespace engine

namespace game {

/// The card of one currency pack.
class ItemInappContextData final : public engine::DataContext {
public:
    ItemInappContextData(engine::SignalBus& signalBus, engine::Log& log);

    void OnClickBuy();

    engine::TextProperty TextAmount{*this, "TextAmount"};
    /// Dashes until the purchase service has reported its prices.
    engine::TextProperty TextPrice{*this, "TextPrice", "--,--"};
    game::InappType InappType{};

private:
    engine::SignalBus& _signalBus;
    engine::Log& _log;
};

} // namespace game
