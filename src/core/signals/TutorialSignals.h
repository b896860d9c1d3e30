#pragma once

#include <string>

#include "level/tutorial/TutorialStepType.h"

namespace game {

/// The tutorial entered a step.
struct SignalCoreGoToTutorialStep {
    game::TutorialStepType TutorialStepType{};
};

/// The doctor shows a hint, already localized.
struct SignalMenuTutorialShow {
    std::string TextDesc{};
};

/// The hint disappears.
struct SignalMenuTutorialHide {
    /// A factor of the hide animation's duration.
    float DurationRate = 1;
};

} // namespace game
