/*
 * Adds nothing to the base context but the type that identifies the garage.
 */
#pragma once

#include "screens/BaseUIContext.h"

namespace game {

/// The garage.
class VehicleMenuUIContext final : public BaseUIContext {
public:
    BaseUIContextType ContextType() const override { return BaseUIContextType::VehicleMenuContext; }
};

} // namespace game
