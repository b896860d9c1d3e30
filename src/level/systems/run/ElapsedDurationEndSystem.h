#pragma once

#include "core/systems/BaseReactiveSystem.h"
#include "engine/ecs/Collector.h"

namespace game {

class BonusEntity;
class Contexts;
class EffectEntity;

/// Ends the bonuses and effects whose time is up by removing their `Elapsed`, which other systems watch for.
class ElapsedDurationEndSystem final : public BaseReactiveSystem {
public:
    explicit ElapsedDurationEndSystem(Contexts& contexts);

    void Execute() override;

private:
    Collectors GetCollectors() override { return {&_bonuses, &_effects}; }

    engine::Collector<BonusEntity> _bonuses;
    engine::Collector<EffectEntity> _effects;
};

} // namespace game
