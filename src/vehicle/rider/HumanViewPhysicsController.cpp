#include "vehicle/rider/HumanViewPhysicsController.h"

#include "engine/base/Log.h"
#include "engine/base/TypeInfo.h"
#include "engine/physics/RigidBody.h"

namespace game {

HumanViewPhysicsController::HumanViewPhysicsController(engine::Log& log) {
    // Hashed by name, so that the same run always writes the same log.
    const auto hashCode = std::hash<std::string_view>()(engine::TypeName<HumanViewPhysicsController>());
    log.Info("HumanViewPhysicsController->Initialize {}", hashCode);
}

void HumanViewPhysicsController::Reset(engine::RigidBody& body) const {
    body.Stop();
    body.SetRotation(0);
}

} // namespace game
