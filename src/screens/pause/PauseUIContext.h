#pragma once

#include "screens/BaseUIContext.h"

namespace engine {
class SignalBus;
}

namespace game {

/// The screen over a paused run.
class PauseUIContext final : public BaseUIContext {
public:
    explicit PauseUIContext(engine::SignalBus& signalBus);

    BaseUIContextType ContextType() const override { return BaseUIContextType::PauseContext; }

    /// The same as the back key.
    void OnClickContinue();
    void OnClickMainMenu();
    void OnClickRestart();

    engine::Property<bool> IsShowMissionPanel{*this, "IsShowMissionPanel"};

private:
    engine::SignalBus& _signalBus;
};

} // namespace game
