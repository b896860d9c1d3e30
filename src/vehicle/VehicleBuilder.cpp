/*
 * Makes sure at construction that the vehicle types all have a readable model, then serves `Build`
 * from the vehicle at hand or swaps it for a new one. A swap disposes the old vehicle's parts,
 * destroys its object and drops its model data before the next model is instantiated and its type
 * compared with the one asked for. `Dispose` alone leaves the object in the scene.
 */
#include "vehicle/VehicleBuilder.h"

#include <fmt/format.h>

#include "engine/data/AssetError.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "vehicle/PlayerControllerSettings.h"
#include "vehicle/VehicleView.h"

namespace game {

VehicleBuilder::VehicleBuilder(engine::Scene& scene, engine::Assets& assets, const PlayerControllerSettings& settings)
    : _scene(scene), _assets(assets), _parent(scene.Require("Vehicles")), _settings(settings) {
    for (const VehicleType type : engine::EnumValues<VehicleType>()) {
        const auto model = _settings.VehicleModels.find(type);
        if (model == _settings.VehicleModels.end())
            throw engine::AssetError(
                fmt::format("settings/player.json: VehicleModels has no {}", engine::EnumName(type)));
        _assets.Data(model->second);
        _assets.Forget(model->second);
    }
}

VehicleView& VehicleBuilder::Build(VehicleType type) {
    if (_vehicle && _vehicle->VehicleType() == type)
        return *_vehicle;
    // Must come before `_model` is overwritten, since `Release` needs the old name to drop the
    // right data.
    Release();
    const std::string name(engine::EnumName(type));
    _model = _settings.VehicleModels.at(type);
    engine::SceneObject& object = _scene.Instantiate({&_assets.Data(_model)}, name, &_parent);
    // The files that it extends served only to expand it.
    _assets.ForgetSources();
    VehicleView& vehicle = object.RequireComponent<VehicleView>();
    if (vehicle.VehicleType() != type)
        throw engine::AssetError(fmt::format("settings/player.json: the model of {} is a {}", name,
                                             engine::EnumName(vehicle.VehicleType())));
    _vehicle = &vehicle;
    return vehicle;
}

void VehicleBuilder::Dispose() {
    if (_vehicle) {
        for (engine::Disposable* part : _vehicle->Object().GetComponentsInChildren<engine::Disposable>())
            part->Dispose();
    }
}

void VehicleBuilder::Release() {
    if (!_vehicle)
        return;
    // The parts let go of their signals and listeners while their objects still exist.
    Dispose();
    _vehicle->Object().Destroy();
    _vehicle = {};
    _assets.Forget(std::exchange(_model, {}));
}

} // namespace game
