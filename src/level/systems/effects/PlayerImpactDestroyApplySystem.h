#pragma once

#include "engine/ecs/MultiReactiveSystem.h"

namespace game {

class Contexts;
class IPlayerImpactableEntity;

/// Marks the entities that record a touch by the vehicle for destruction, so that each lives for one tick.
class PlayerImpactDestroyApplySystem final : public engine::MultiReactiveSystem<IPlayerImpactableEntity> {
public:
    explicit PlayerImpactDestroyApplySystem(Contexts& contexts);

private:
    bool Filter(const IPlayerImpactableEntity& entity) const override;
    void Execute(const Entities& entities) override;
};

} // namespace game
