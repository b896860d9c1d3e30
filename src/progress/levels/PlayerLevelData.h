#pragma once

#include <string>

#include "progress/GenderType.h"

namespace game {

/// A level that the player has reached, and its patient.
struct PlayerLevelData {
    /// The runs started for this patient.
    int Attempt = 0;
    int CompletedCount = 0;
    int AllAttempts = 0;
    /// A text key; empty until the level has a patient.
    std::string PatientName{};
    int Age = 0;
    game::GenderType GenderType = game::GenderType::Male;
};

} // namespace game
