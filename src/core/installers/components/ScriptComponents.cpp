/*
 * Registers the script components with the registry passed in, one type to a call and with no
 * condition on any of them.
 */
#include "core/installers/components/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "world/scripts/BreakJoint.h"
#include "world/scripts/ChangeScene.h"
#include "world/scripts/Drag.h"
#include "world/scripts/EnemyListenListEvent.h"
#include "world/scripts/ObjectFixerComponent.h"
#include "world/scripts/Restart.h"
#include "world/scripts/Rotate.h"
#include "world/scripts/RotatorComponent.h"
#include "world/scripts/RotatorView.h"

namespace game {

void RegisterScriptComponents(engine::ComponentRegistry& registry) {
    registry.Add<BreakJoint>();
    registry.Add<ChangeScene>();
    registry.Add<Drag>();
    registry.Add<EnemyListenListEvent>();
    registry.Add<ObjectFixerComponent>();
    registry.Add<Restart>();
    registry.Add<Rotate>();
    // RotatorComponent, RotatorView and Rotate are three distinct types with separate headers, so
    // one registration does not stand in for another.
    registry.Add<RotatorComponent>();
    registry.Add<RotatorView>();
}

} // namespace game
