/*
 * Polls the wheel body's road contact in each fixed step and switches the particle system on the
 * same object to match it.
 */
#include "vehicle/WheelDust.h"

#include "core/utils/Utils.h"
#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace game {

void WheelDust::Load(engine::Fields& fields) {
    fields.Require("Wheel", _wheel);
    _particles = &Object().RequireComponent<engine::ParticleSystem>();
    _roadLayer = GetEngine().Layers().MaskOf(Utils::RoadLayerName);
}

void WheelDust::FixedUpdate() {
    const bool isOnRoad = _wheel->IsTouchingLayers(_roadLayer);
    // Acts only on a change, so an emitter that already runs is not started again in each step.
    if (isOnRoad != _particles->IsEmitting())
        isOnRoad ? _particles->Play() : _particles->Stop();
}

} // namespace game
