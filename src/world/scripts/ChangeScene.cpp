/*
 * Moves the scene name on to the engine as a request.
 */
#include "world/scripts/ChangeScene.h"

#include "engine/Engine.h"

namespace game {

void ChangeScene::GoToScene(std::string name) {
    GetEngine().RequestScene(std::move(name));
}

} // namespace game
