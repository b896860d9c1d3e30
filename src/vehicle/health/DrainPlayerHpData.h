#pragma once

namespace game {

/// What the active drain states take from the patient. Written only by `PlayerHpDrainStateController`.
struct DrainPlayerHpData {
    /// Health per frame, before `PlayerDamageRate`; 0 when nothing drains.
    float DrainValue = 0;
};

} // namespace game
