#include "core/installers/SceneBindings.h"

#include "core/installers/FindInScene.h"

// pending includes: cameras

// pending includes: screens

namespace game {

void BindSceneObjects([[maybe_unused]] engine::Container& container) {
    // pending: container.BindAsIs(FindInScene<MainCameraView>(container));
    // pending: container.BindAsIs(FindInScene<UICameraView>(container));
    // pending: container.BindAsIs(FindInScene<BackgroundCameraView>(container));

    // pending:
    // container.BindAsIs(container.Resolve<engine::Scene>().Require("Canvas").RequireComponent<engine::ContextHolder>());
}

} // namespace game
