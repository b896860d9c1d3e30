#pragma once

#include "engine/ecs/Group.h"
#include "engine/ecs/System.h"

namespace engine {
class Clock;
} // namespace engine

namespace game {

class Contexts;
class EffectEntity;
class PlayerEntity;

/// Keeps the effects flagged `ChasePlayer` where the vehicle is drawn: ahead of its last physics step.
class ChasePlayerSystem final : public engine::System {
public:
    ChasePlayerSystem(Contexts& contexts, const PlayerEntity& player, const engine::Clock& clock);

    void Execute() override;

private:
    engine::Group<EffectEntity>& _chasers;
    const PlayerEntity& _player;
    const engine::Clock& _clock;
};

} // namespace game
