#pragma once

#include <optional>

#include "vehicle/health/DrainPlayerHpType.h"

namespace game {

/// Published in every frame of `Play` in which no health is left.
struct SignalCoreHpOver {};

/// The health crossed the critical line, in either direction.
struct SignalCoreCriticalHp {
    bool IsCritical = false;
};

/// A drain state was added or removed, or all were cleared (`DrainHpType` `None`).
struct SignalCoreSetDrainPlayerHp {
    bool IsAddDrain = false;
    /// True when the first state was added, false when the last one went, absent otherwise.
    std::optional<bool> IsStartDrain{};
    DrainPlayerHpType DrainHpType{};
};

/// A collected medicine reached the health display.
struct SignalGameMedicineCollideHpDisplay {};

} // namespace game
