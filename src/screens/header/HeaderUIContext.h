#pragma once

#include "screens/BaseUIContext.h"

namespace game {

/// The strip at the top that stays over every screen.
class HeaderUIContext final : public BaseUIContext {
public:
    BaseUIContextType ContextType() const override { return BaseUIContextType::Header; }

    engine::SpriteProperty SpriteMissionIcon{*this, "SpriteMissionIcon"};
    engine::TextProperty TextMissionDesc{*this, "TextMissionDesc"};
};

} // namespace game
