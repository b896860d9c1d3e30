#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/container/Lifecycle.h"
#include "progress/vehicles/VehicleType.h"

namespace engine {
class Assets;
class Scene;
class SceneObject;
} // namespace engine

namespace game {

class VehicleView;
struct PlayerControllerSettings;

/// Builds a vehicle from its model when a run needs it, and lets the one before go, so that the scene holds one
/// vehicle at most: thirty of them, hidden, would take some thousand objects for nothing. The model's data is kept
/// only while its vehicle is there.
class VehicleBuilder final : public engine::Disposable {
public:
    /// Every model is read once here, so that a missing one stops the start.
    VehicleBuilder(engine::Scene& scene, engine::Assets& assets, const PlayerControllerSettings& settings);

    /// The vehicle of that type, built unless it is there already; a new one is hidden.
    VehicleView& Build(VehicleType type);
    void Dispose() override;

private:
    void Release();

    engine::Scene& _scene;
    engine::Assets& _assets;
    engine::SceneObject& _parent;
    const PlayerControllerSettings& _settings;
    engine::Ref<VehicleView> _vehicle;
    std::string _model;
};

} // namespace game
