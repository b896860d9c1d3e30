#pragma once

#include "screens/BaseUIContext.h"

namespace game {

/// The results of an endless run.
class GameOverUIContext final : public BaseUIContext {
public:
    BaseUIContextType ContextType() const override { return BaseUIContextType::GameOverContext; }
};

} // namespace game
