#include "core/installers/SceneBindings.h"

#include "core/installers/FindInScene.h"

// pending includes: cameras

#include "engine/binding/ContextHolder.h"
#include "engine/ui/Canvas.h"

namespace game {

void BindSceneObjects([[maybe_unused]] engine::Container& container) {
    // pending: container.BindAsIs(FindInScene<MainCameraView>(container));
    // pending: container.BindAsIs(FindInScene<UICameraView>(container));
    // pending: container.BindAsIs(FindInScene<BackgroundCameraView>(container));

    container.BindAsIs(FindInScene<engine::Canvas>(container).Object().RequireComponent<engine::ContextHolder>());
}

} // namespace game
