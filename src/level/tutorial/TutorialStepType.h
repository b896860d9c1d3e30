#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The steps of the tutorial in the order they are reached, so steps compare with `<`. Stored by number.
ENGINE_ENUM(TutorialStepType, None, FirstPatient, HpDisplay, RoadDrag, FlasherActivation, FirstDisease, FlashersGift,
            FinalInstruction, Complete);

} // namespace game
