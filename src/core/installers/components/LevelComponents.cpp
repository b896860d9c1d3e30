/*
 * Registers the camera views, the game view and the hospital view with the caller's registry.
 */
#include "core/installers/components/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "level/camera/BackgroundCameraView.h"
#include "level/camera/GameView.h"
#include "level/camera/MainCameraView.h"
#include "level/camera/UICameraView.h"
#include "world/hospital/HospitaView.h"

namespace game {

void RegisterLevelComponents(engine::ComponentRegistry& registry) {
    registry.Add<BackgroundCameraView>();
    // Add takes a list of types, so these two share one call.
    registry.Add<GameView, HospitaView>();
    registry.Add<MainCameraView>();
    registry.Add<UICameraView>();
}

} // namespace game
