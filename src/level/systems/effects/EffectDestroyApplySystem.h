#pragma once

#include "core/systems/BaseReactiveSystem.h"
#include "engine/ecs/Collector.h"

namespace game {

class Contexts;
class EffectEntity;
class GameEntity;

/// Marks a pathogen count for destruction when its time is up, and all of them when the player is reset.
class EffectDestroyApplySystem final : public BaseReactiveSystem {
public:
    explicit EffectDestroyApplySystem(Contexts& contexts);

    void Execute() override;

private:
    Collectors GetCollectors() override { return {&_playerResets}; }

    engine::Group<EffectEntity>& _effects;
    engine::Collector<GameEntity> _playerResets;
};

} // namespace game
