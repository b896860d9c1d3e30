#pragma once

#include "screens/BaseUIContext.h"

namespace game {

/// The display during a run.
class InGameUIContext final : public BaseUIContext {
public:
    BaseUIContextType ContextType() const override { return BaseUIContextType::InGameMenuContext; }
};

} // namespace game
