#pragma once

#include "engine/binding/Property.h"
#include "screens/BaseUIContextType.h"

namespace game {

/// The base of every screen's context. A context owns its properties and their tweens, and its commands publish
/// signals; it never subscribes, which is its controller's part.
class BaseUIContext : public engine::DataContext {
public:
    virtual BaseUIContextType ContextType() const = 0;

    void Show() { IsShow.Set(true); }
    void Hide() { IsShow.Set(false); }

    engine::Property<bool> IsShow{*this, "IsShow"};
};

} // namespace game
