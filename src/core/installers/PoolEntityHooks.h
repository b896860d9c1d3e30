#pragma once

#include "engine/container/Container.h"
#include "entities/Contexts.h"
#include "entities/IdHandler.h"

namespace game {

// The creation hooks of the pools: each gives a new view the entity that it keeps for good.

/// Gives the view and its entity the same new id, and introduces them.
template <class TView, class TEntity>
void TieViewToEntity(engine::Container& container, TView& view, TEntity& entity) {
    view.SetId(container.Resolve<IdHandler>().GetNext());
    entity.AddId(view.Id());
    view.RegisterEntity(entity);
}

inline constexpr auto InitObstacleEntity = [](engine::Container& container, auto& view) {
    ObstacleEntity& entity = container.Resolve<Contexts>().Obstacle().CreateEntity();
    entity.AddObstacleView(view);
    TieViewToEntity(container, view, entity);
};

inline constexpr auto InitDiseaseEntity = [](engine::Container& container, auto& view) {
    DiseaseEntity& entity = container.Resolve<Contexts>().Disease().CreateEntity();
    entity.AddDiseaseView(view);
    TieViewToEntity(container, view, entity);
};

inline constexpr auto InitItemEntity = [](engine::Container& container, auto& view) {
    ItemEntity& entity = container.Resolve<Contexts>().Item().CreateEntity();
    entity.AddItemView(view);
    TieViewToEntity(container, view, entity);
};

inline constexpr auto InitBonusEntity = [](engine::Container& container, auto& view) {
    BonusEntity& entity = container.Resolve<Contexts>().Bonus().CreateEntity();
    entity.AddBonusView(view);
    TieViewToEntity(container, view, entity);
};

template <class TView>
void TieEffectToEntity(TView& view, EffectEntity& entity, EffectType type) {
    entity.AddEffectView(view);
    entity.AddEffectType(type);
    view.RegisterEntity(entity);
}

// These two entities are unique, so a second copy in either pool stops the start.

inline constexpr auto InitItemsMagnetAuraEntity = [](engine::Container& container, auto& view) {
    EffectEntity& entity = container.Resolve<Contexts>().Effect().SetBonusItemsMagnetEffectView(view);
    TieEffectToEntity(view, entity, EffectType::ItemsMagnet);
};

inline constexpr auto InitBoosterAreaEffectEntity = [](engine::Container& container, auto& view) {
    EffectEntity& entity = container.Resolve<Contexts>().Effect().SetBoosterAreaEffectView(view);
    TieEffectToEntity(view, entity, EffectType::BoosterArea);
};

} // namespace game
