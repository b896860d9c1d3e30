#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The kinds of pickup. `Disease` appears only in a stage's chance list, and `Word` has no view.
ENGINE_ENUM(ItemType, Medicine, MedicineBox, Tablet, Word, Panacea, Disease);

} // namespace game
