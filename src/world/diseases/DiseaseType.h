#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The diseases. A value's name is the name of its icon and, in capitals, part of its text keys.
ENGINE_ENUM(DiseaseType, Flu, Lung_Cancer, HIV, Caries, Ulcer, Diabetes, Hepatities_A, Hepatities_B, Stroke, Pneumonia,
            Tuberculosis, Cirrhosis);

} // namespace game
