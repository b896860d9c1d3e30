/*
 * Keeps an object across scene loads when looking up its name among active objects finds that same
 * object, and destroys it when the lookup gives another or none.
 */
#include "core/DontDestroy.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace game {

void DontDestroy::Awake() {
    engine::Scene& scene = GetEngine().Scene();
    if (scene.FindActive(Object().Name()) == &Object())
        scene.KeepAcrossLoads(Object());
    else
        Object().Destroy();
}

} // namespace game
