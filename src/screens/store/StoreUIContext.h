#pragma once

#include "screens/BaseUIContext.h"

namespace game {

class MainMenuContextButtonView;

/// The store.
class StoreUIContext final : public BaseUIContext {
public:
    BaseUIContextType ContextType() const override { return BaseUIContextType::Store; }

    engine::Property<MainMenuContextButtonView*> ButtonViewTablets{*this, "ButtonViewTablets"};
    engine::Property<MainMenuContextButtonView*> ButtonViewPanaceas{*this, "ButtonViewPanaceas"};
};

} // namespace game
