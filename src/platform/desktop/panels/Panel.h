#pragma once

#include "engine/binding/DataContext.h"
#include "engine/binding/Property.h"

namespace platform {

/// The context of a panel that covers the game.
class Panel : public engine::DataContext {
public:
    /// What its close button and the back key do.
    virtual void Dismiss() { IsShow.Set(false); }

    engine::Property<bool> IsShow{*this, "IsShow"};

protected:
    Panel() { AddCommand("OnClickDismiss", &Panel::Dismiss); }
};

} // namespace platform
