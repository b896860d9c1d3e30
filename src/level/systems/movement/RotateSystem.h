#pragma once

#include "engine/ecs/Group.h"
#include "engine/ecs/System.h"

namespace engine {
class Clock;
} // namespace engine

namespace game {

class Contexts;
class PlayerEntity;

/// Carries out a scripted turn. The angle is interpolated as a number: from 350 to 0 it turns back the long way.
class RotateSystem final : public engine::System {
public:
    RotateSystem(Contexts& contexts, const engine::Clock& clock);

    void Execute() override;
    void Cleanup() override;

private:
    engine::Group<PlayerEntity>& _turning;
    const engine::Clock& _clock;
};

} // namespace game
