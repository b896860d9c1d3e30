#pragma once

#include "engine/base/Ref.h"
#include "engine/container/Lifecycle.h"
#include "progress/vehicles/VehicleType.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace game {

class VehicleView;
struct PlayerControllerSettings;

/// Builds a vehicle from its model when a run needs it, and lets the one before go, so that the scene holds one
/// vehicle at most: thirty of them, hidden, would take some thousand objects for nothing.
class VehicleBuilder final : public engine::Disposable {
public:
    VehicleBuilder(engine::Scene& scene, const PlayerControllerSettings& settings);

    /// The vehicle of that type, built unless it is there already; a new one is hidden.
    VehicleView& Build(VehicleType type);
    void Dispose() override;

private:
    void Release();

    engine::Scene& _scene;
    engine::SceneObject& _parent;
    const PlayerControllerSettings& _settings;
    engine::Ref<VehicleView> _vehicle;
};

} // namespace game
