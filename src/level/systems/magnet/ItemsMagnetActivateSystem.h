#pragma once

#include "engine/ecs/ReactiveSystem.h"

namespace game {

class BonusEntity;
class Contexts;
struct GameControllerSettings;

/// Starts the magnet, or starts it over, when the vehicle takes a magnet bonus.
class ItemsMagnetActivateSystem final : public engine::ReactiveSystem<BonusEntity> {
public:
    ItemsMagnetActivateSystem(Contexts& contexts, const GameControllerSettings& settings);

    void Initialize() override;

private:
    bool Filter(const BonusEntity& entity) const override;
    void Execute(const Entities& entities) override;

    BonusEntity& _magnet;
    const GameControllerSettings& _settings;
};

} // namespace game
