#pragma once

#include "engine/binding/Property.h"
#include "screens/windows/ModaleUIContextType.h"

namespace game {

/// The base of every window's context.
class ModaleUIContext : public engine::DataContext {
public:
    virtual ModaleUIContextType ContextType() const = 0;

    engine::TextProperty TextTitle{*this, "TextTitle"};
};

} // namespace game
