/*
 * Turns run signals into calls on the hospital view: one stops its pulse, one restarts it at the
 * origin and one moves it ahead of the camera.
 */
#include "world/hospital/HospitaController.h"

#include "core/signals/RunSignals.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "level/camera/CameraFraming.h"
#include "level/camera/MainCameraView.h"
#include "world/hospital/HospitaView.h"

namespace game {

// The handlers hold references to the view, camera and framing, which must therefore outlive the
// subscriptions.
HospitaController::HospitaController(HospitaView& view, MainCameraView& mainCameraView, const CameraFraming& framing,
                                     engine::SignalBus& signalBus, engine::Log& log) {
    log.Info("HospitaController->()");
    _subscriptions.Add<SignalGameHpStationInvisible>(signalBus, [&] { view.StopHpStation(); });
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [&] {
        // Comes first, since Reset starts a new pulse without ending the old one, and both would
        // draw the same line.
        view.StopHpStation();
        view.Reset();
    });
    _subscriptions.Add<SignalCoreLevelComplete>(signalBus, [&] {
        // With the camera at 100 and a screen 20 wide, the hospital stands at 120.
        const float x = mainCameraView.Transform().Position().x + framing.ScreenSize().x;
        view.Transform().SetPosition(engine::Vec3(x, 0, 0));
    });
}

} // namespace game
