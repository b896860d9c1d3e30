#pragma once

#include "screens/BaseUIContext.h"

namespace game {

/// The main menu between runs.
class MainMenuUIContext final : public BaseUIContext {
public:
    BaseUIContextType ContextType() const override { return BaseUIContextType::MainMenuContext; }
};

} // namespace game
