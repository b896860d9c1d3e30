#pragma once

#include "engine/Engine.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Component.h"

namespace game {

/// The scene object on which plain services run their routines. The routines end with the scene.
class AsyncProcessor final : public engine::Component {
public:
    engine::RoutineHandle StartRoutine(engine::Routine routine) {
        return GetEngine().Routines().Start(*this, std::move(routine));
    }
};

} // namespace game
