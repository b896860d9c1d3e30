#pragma once

#include "screens/windows/ModaleUIContext.h"

namespace game {

/// The player's profile. Its figures are those of the header and the main menu, to which the scene binds it.
class PlayerProfileUIModaleContext final : public ModaleUIContext {
public:
    ModaleUIContextType ContextType() const override { return ModaleUIContextType::PlayerProfile; }
};

} // namespace game
