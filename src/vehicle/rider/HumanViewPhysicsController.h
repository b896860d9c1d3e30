#pragma once

namespace engine {
class Log;
class RigidBody;
} // namespace engine

namespace game {

/// Sets riders back on their wheels. All riders share one, so it is told each time whose body is meant.
class HumanViewPhysicsController final {
public:
    explicit HumanViewPhysicsController(engine::Log& log);

    void Reset(engine::RigidBody& body) const;
};

} // namespace game
