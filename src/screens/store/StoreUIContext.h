#pragma once

#include "screens/BaseUIContext.h"

namespace game {

/// The store.
class StoreUIContext final : public BaseUIContext {
public:
    BaseUIContextType ContextType() const override { return BaseUIContextType::Store; }
};

} // namespace game
