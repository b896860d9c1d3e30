#pragma once

#include "screens/BaseUIContext.h"

namespace game {

/// The patient's card before and after a level run.
class PatientTabletUIContext final : public BaseUIContext {
public:
    BaseUIContextType ContextType() const override { return BaseUIContextType::PatientTablet; }
};

} // namespace game
