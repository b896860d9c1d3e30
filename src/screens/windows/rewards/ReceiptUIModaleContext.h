#pragma once

#include "screens/windows/ModaleUIContext.h"

namespace engine {
class SignalBus;
}

namespace game {

/// The base of the windows that announce tablets or panaceas which are credited already.
class ReceiptUIModaleContext : public ModaleUIContext {
public:
    explicit ReceiptUIModaleContext(engine::SignalBus& signalBus);

    /// The same as the back key.
    void OnClickOk();

    engine::TextProperty TextResourceCount{*this, "TextResourceCount"};
    engine::TextProperty TextDesc{*this, "TextDesc"};
    engine::SpriteProperty SpriteResourceIcon{*this, "SpriteResourceIcon"};

private:
    engine::SignalBus& _signalBus;
};

} // namespace game
