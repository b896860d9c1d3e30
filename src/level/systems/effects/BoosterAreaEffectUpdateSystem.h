#pragma once

#include "core/systems/BaseReactiveSystem.h"
#include "engine/ecs/Collector.h"

namespace game {

class Contexts;
class EffectContext;
class GameEntity;
class PlayerEntity;

/// Plays the booster glow when the vehicle enters a booster area, and has it follow the vehicle for a while.
class BoosterAreaEffectUpdateSystem final : public BaseReactiveSystem {
public:
    BoosterAreaEffectUpdateSystem(Contexts& contexts, const PlayerEntity& player);

    void Initialize() override;
    void Execute() override;

private:
    /// Seconds.
    static constexpr float EFFECT_DURATION = 1.5f;

    Collectors GetCollectors() override { return {&_entries, &_playerResets}; }

    EffectContext& _effects;
    const PlayerEntity& _player;
    engine::Collector<PlayerEntity> _entries;
    engine::Collector<GameEntity> _playerResets;
};

} // namespace game
