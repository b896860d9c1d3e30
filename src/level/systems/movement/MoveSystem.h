#pragma once

#include "engine/ecs/Group.h"
#include "engine/ecs/System.h"

namespace engine {
class Clock;
} // namespace engine

namespace game {

class Contexts;
class PlayerEntity;

/// Carries out a scripted move in a straight line. `MoveComplete` is set for the rest of the tick in which it ends.
class MoveSystem final : public engine::System {
public:
    MoveSystem(Contexts& contexts, const engine::Clock& clock);

    void Execute() override;
    void Cleanup() override;

private:
    engine::Group<PlayerEntity>& _moving;
    const engine::Clock& _clock;
};

} // namespace game
