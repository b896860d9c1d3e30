#pragma once

#include "engine/binding/Getter.h"
#include "screens/menu/MainMenuContextButtonView.h"

namespace game {

/// Hands a context the tab button on its own object.
class MainMenuContextButtonViewProvider final : public engine::ComponentGetter<MainMenuContextButtonView> {};

} // namespace game
