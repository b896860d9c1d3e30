#pragma once

#include "screens/BaseUIContext.h"

namespace game {

/// The overlay with the tutorial's doctor and hints.
class TutorialUIContext final : public BaseUIContext {
public:
    BaseUIContextType ContextType() const override { return BaseUIContextType::Tutorial; }
};

} // namespace game
