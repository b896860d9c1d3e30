#pragma once

#include "screens/windows/ModaleUIContext.h"

namespace engine {
class SignalBus;
}

namespace game {

/// The tutorial's gift of flashers, which is granted however the window is closed.
class FlashersGiftUIModaleContext final : public ModaleUIContext {
public:
    explicit FlashersGiftUIModaleContext(engine::SignalBus& signalBus);

    ModaleUIContextType ContextType() const override { return ModaleUIContextType::FlashersGift; }

    void SetFlashersGiftCount(int flashersCount);

    /// The same as the back key.
    void OnClickGetFlashers();

    engine::TextProperty TextGiftCount{*this, "TextGiftCount"};
    engine::TextProperty TextDesc{*this, "TextDesc"};

private:
    engine::SignalBus& _signalBus;
};

} // namespace game
