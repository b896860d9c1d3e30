#pragma once

#include "level/tutorial/TutorialStepType.h"

namespace game {

/// How far the tutorial has come. Written only by `CoreTutorialController`.
struct TutorialData {
    TutorialStepType CurrentStepType = TutorialStepType::None;
};

} // namespace game
