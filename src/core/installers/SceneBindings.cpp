/*
 * Looks up the three cameras and the root context holder in the loaded scene and makes them
 * resolvable.
 */
#include "core/installers/SceneBindings.h"

#include "core/installers/FindInScene.h"
#include "engine/binding/ContextHolder.h"
#include "engine/ui/Canvas.h"
#include "level/camera/BackgroundCameraView.h"
#include "level/camera/MainCameraView.h"
#include "level/camera/UICameraView.h"

namespace game {

void BindSceneObjects(engine::Container& container) {
    container.BindAsIs(FindInScene<MainCameraView>(container));
    container.BindAsIs(FindInScene<UICameraView>(container));
    container.BindAsIs(FindInScene<BackgroundCameraView>(container));
    // The holder is found through the canvas: it must be a component of the very object that
    // carries the Canvas.
    container.BindAsIs(FindInScene<engine::Canvas>(container).Object().RequireComponent<engine::ContextHolder>());
}

} // namespace game
