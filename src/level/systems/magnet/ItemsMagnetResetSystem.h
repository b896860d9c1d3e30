#pragma once

#include "engine/ecs/ReactiveSystem.h"

namespace game {

class BonusEntity;
class Contexts;

/// Ends a magnet that is flagged `Reset`.
class ItemsMagnetResetSystem final : public engine::ReactiveSystem<BonusEntity> {
public:
    explicit ItemsMagnetResetSystem(Contexts& contexts);

private:
    bool Filter(const BonusEntity& entity) const override;
    void Execute(const Entities& entities) override;
};

} // namespace game
