#pragma once

#include "screens/BaseUIContext.h"

namespace game {

/// The offer of a revive.
class ReanimationUIContext final : public BaseUIContext {
public:
    BaseUIContextType ContextType() const override { return BaseUIContextType::Reanimation; }
};

} // namespace game
