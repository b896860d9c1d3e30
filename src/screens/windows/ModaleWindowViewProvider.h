#pragma once

#include "engine/binding/Getter.h"
#include "screens/windows/ModaleWindowView.h"

namespace game {

/// Hands a context the window on its own object.
class ModaleWindowViewProvider final : public engine::ComponentGetter<ModaleWindowView> {};

} // namespace game
