#pragma once

#include "core/systems/BaseReactiveSystem.h"
#include "engine/ecs/Collector.h"

namespace game {

class BonusEntity;
class Contexts;
class GameEntity;

/// Flags a running magnet `Reset`, for the rest of the tick, when its time is up or the player is reset.
class ItemsMagnetResetApplySystem final : public BaseReactiveSystem {
public:
    explicit ItemsMagnetResetApplySystem(Contexts& contexts);

    void Execute() override;
    void Cleanup() override;

private:
    Collectors GetCollectors() override { return {&_playerResets}; }

    BonusEntity& _magnet;
    engine::Collector<GameEntity> _playerResets;
};

} // namespace game
