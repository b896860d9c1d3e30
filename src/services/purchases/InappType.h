#pragma once

#include "engine/base/Enum.h"

namespace game {

/// The currency packs. A value's name is the product's identifier at the store.
ENGINE_ENUM(InappType, pack_tablets_00, pack_tablets_01, pack_tablets_02, pack_tablets_03, pack_panacea_00,
            pack_panacea_01, pack_panacea_02, pack_panacea_03);

} // namespace game
