#pragma once

#include "engine/ecs/Group.h"
#include "engine/ecs/System.h"

namespace engine {
class Clock;
} // namespace engine

namespace game {

class BonusEntity;
class Contexts;
class EffectEntity;

/// Ages every running bonus and effect by the frame's game time.
class ElapsedDurationUpdateSystem final : public engine::System {
public:
    ElapsedDurationUpdateSystem(Contexts& contexts, const engine::Clock& clock);

    void Execute() override;

private:
    engine::Group<BonusEntity>& _bonuses;
    engine::Group<EffectEntity>& _effects;
    const engine::Clock& _clock;
};

} // namespace game
