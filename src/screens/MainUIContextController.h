#pragma once

#include "engine/binding/ContextHolder.h"
#include "screens/MainUIContext.h"

namespace game {

/// Hands the root context to the scene.
class MainUIContextController final {
public:
    MainUIContextController(MainUIContext& context, engine::ContextHolder& holder) { holder.SetContext(context); }
};

} // namespace game
