#pragma once

#include "engine/ecs/ReactiveSystem.h"

namespace game {

class Contexts;
class EffectEntity;

/// Sends the view of an effect entity that is about to be destroyed back to its pool.
class EffectDestroySystem final : public engine::ReactiveSystem<EffectEntity> {
public:
    explicit EffectDestroySystem(Contexts& contexts);

private:
    bool Filter(const EffectEntity& entity) const override;
    void Execute(const Entities& entities) override;
};

} // namespace game
