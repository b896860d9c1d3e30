#pragma once

#include <span>

#include "core/input/BackEventType.h"
#include "engine/base/Math.h"
#include "engine/input/GestureTouch.h"

namespace game {

/// An update of the pan gesture. The touches are valid only during the hand-out.
struct SignalCoreInputDrag {
    std::span<const engine::GestureTouch> FingerList{};
    engine::GestureState GesturePhase{};
    /// The movement of the previous executing update, so the update that ends a pan carries its last real movement.
    engine::Vec2 DeltaMove{};
};

/// An update of the long-press gesture. The touches are valid only during the hand-out.
struct SignalCoreInputLongPress {
    engine::GestureState Phase{};
    std::span<const engine::GestureTouch> FingerList{};
};

struct SignalCoreInputDoubleTap {};

/// A request to go back: closes the top window, leaves a screen or toggles the pause.
struct SignalCoreBackEvent {
    game::BackEventType BackEventType = game::BackEventType::Default;
};

} // namespace game
