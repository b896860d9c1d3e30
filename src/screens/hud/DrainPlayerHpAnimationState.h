#pragma once

namespace game {

/// What the death hand does. The numbers are those of its animator's "DrainAnimationState".
enum class DrainPlayerHpAnimationState { Idle, Normal, WarningMove, Death };

} // namespace game
