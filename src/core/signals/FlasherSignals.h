#pragma once

#include "vehicle/flasher/PlayerFlasherState.h"

namespace game {

/// A double tap switched the roof flasher on.
struct SignalGamePlayerFlasherActivate {
    PlayerFlasherState FlasherState{};
};

/// A whole flasher is put on the roof.
struct SignalGameSetupNewFlasher {
    /// It is taken from the stored flashers; a revive gives one for free.
    bool IsDebitFlashers = false;
};

/// Something broke the flasher.
struct SignalGamePlayerFlasherCrash {};

/// The flasher's time ran out.
struct SignalGamePlayerFlasherTimeFinish {};

/// The flasher was switched off, for whatever reason.
struct SignalGamePlayerFlasherDisable {};

} // namespace game
