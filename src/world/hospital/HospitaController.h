#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace engine {
class Log;
} // namespace engine

namespace game {

class CameraFraming;
class HospitaView;
class MainCameraView;

/// Puts the hospital where the run needs it: a screen ahead when a level is won, and back at the start afterwards.
class HospitaController final : public engine::Disposable {
public:
    HospitaController(HospitaView& view, MainCameraView& mainCameraView, const CameraFraming& framing,
                      engine::SignalBus& signalBus, engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

private:
    engine::Subscriptions _subscriptions;
};

} // namespace game
