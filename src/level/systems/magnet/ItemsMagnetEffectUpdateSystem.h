#pragma once

#include "core/systems/BaseReactiveSystem.h"
#include "engine/ecs/Collector.h"

namespace game {

class BonusEntity;
class Contexts;
class EffectContext;
class PlayerEntity;
struct GameControllerSettings;

/// Plays the aura around the vehicle when the magnet starts, and clears it when the magnet ends.
class ItemsMagnetEffectUpdateSystem final : public BaseReactiveSystem {
public:
    ItemsMagnetEffectUpdateSystem(Contexts& contexts, const PlayerEntity& player,
                                  const GameControllerSettings& settings);

    void Initialize() override;
    void Execute() override;

private:
    /// Seconds from the magnet's end to the aura's, which fades a little earlier.
    static constexpr float ITEMS_MAGNET_AURA_FADE_OUT_DELAY = -0.5f;

    Collectors GetCollectors() override { return {&_activations, &_resets}; }

    EffectContext& _effects;
    const PlayerEntity& _player;
    const GameControllerSettings& _settings;
    engine::Collector<BonusEntity> _activations;
    engine::Collector<BonusEntity> _resets;
};

} // namespace game
