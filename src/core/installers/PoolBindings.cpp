/*
 * Binds the pools that supply a run with ready-made scene objects. Most go through one PoolBinder,
 * which looks up the template and starting size by kind, binds the pool class as a single object
 * and, for an IViewPool, records under its kind how to reach it. The hook passed along runs for
 * each new copy and ties the view to an entity. PoolControllerSettings and RoadControllerSettings
 * must be bound beforehand, and Contexts and IdHandler must be resolvable once the pools are
 * filled.
 */
#include "core/installers/PoolBindings.h"

#include "core/installers/PoolBinder.h"
#include "core/installers/PoolEntityHooks.h"
#include "road/RoadControllerSettings.h"
#include "road/falling/FallingGapRoadPartView.h"
#include "screens/header/HeaderProgressDiseaseItemView.h"
#include "services/achievements/AchievementEntityPool.h"
#include "world/bonuses/BonusItemsMagnetView.h"
#include "world/diseases/DiseaseImpactCountEffectView.h"
#include "world/diseases/DiseaseKinds.h"
#include "world/effects/BoosterAreaEffectView.h"
#include "world/effects/ItemsMagnetAureEffectView.h"
#include "world/effects/ObstacleHammerButtonImpactEffectView.h"
#include "world/effects/ObstacleSyringeImpactEffectView.h"
#include "world/items/ItemMedicineBoxView.h"
#include "world/items/ItemMedicineView.h"
#include "world/items/ItemPanaceaView.h"
#include "world/items/ItemTabletView.h"
#include "world/obstacles/ObstacleEnemaView.h"
#include "world/obstacles/flying/ObstacleHammerView.h"
#include "world/obstacles/flying/ObstacleScalpelsView.h"
#include "world/obstacles/flying/ObstacleSingleScalpelView.h"
#include "world/obstacles/flying/ObstacleSyringeView.h"
#include "world/obstacles/lasers/ObstacleLaserScopeView.h"
#include "world/obstacles/lasers/ObstacleSpinLaserScopeView.h"

namespace game {
namespace {

// Road pieces have no PoolItemType here, so template, count and group name are passed in directly.
// This overload also skips the ViewPools entry, so these pools are reached by their class and not
// by a kind.
void BindFallingRoadPools(PoolBinder& pools, const RoadControllerSettings& road) {
    // The hook marks the piece once, when it is made, and not each time it is taken from the pool.
    // It creates no entity and draws no id, so the number of road pieces does not shift the ids of
    // other views.
    pools.Bind<FallingRoadPartView::Pool>(
        {road.FallingRoadPrefab, road.FallingRoadPartsCount, "FallingRoadPartsPool"},
        [](engine::Container&, auto& piece) { piece.RoadType = FallingRoadType::Normal; });
    pools.Bind<FallingGapRoadPartView::GapPool>(
        {road.FallingGapRoadPrefab, road.FallingGapRoadPartsCount, "FallingGapRoadPartsPool"},
        [](engine::Container&, auto& piece) { piece.RoadType = FallingRoadType::Gap; });
}

// Each copy gets an ObstacleEntity and the next id from the shared IdHandler. With 3 syringes and
// 2 enemas, for example, the syringes take the first three ids drawn here and the enemas the next
// two, so reordering lines or changing a count renumbers the views after it.
void BindObstaclePools(PoolBinder& pools) {
    pools.Bind<ObstacleSyringeView::Pool>(PoolItemType::ObstacleSyringeView, InitObstacleEntity);
    pools.Bind<ObstacleEnemaView::Pool>(PoolItemType::ObstacleEnemaView, InitObstacleEntity);
    pools.Bind<ObstacleHammerView::Pool>(PoolItemType::ObstacleHammerView, InitObstacleEntity);
    pools.Bind<ObstacleSingleScalpelView::Pool>(PoolItemType::ObstacleSingleScalpelView, InitObstacleEntity);
    pools.Bind<ObstacleScalpelsView::Pool>(PoolItemType::ObstacleScalpelsView, InitObstacleEntity);
    // The group name comes from the kind, not from the class: ObstacleLaserScope gives
    // "ObstacleLaserScopePool", without the "View" of the class name.
    pools.Bind<ObstacleLaserScopeView::Pool>(PoolItemType::ObstacleLaserScope, InitObstacleEntity);
    pools.Bind<ObstacleSpinLaserScopeView::Pool>(PoolItemType::ObstacleSpinLaserScope, InitObstacleEntity);
}

// Ids go on from where the obstacles stopped, as both use the same IdHandler, while the entities
// live in the disease context. A new disease needs its kind in PoolItemType, a template and count
// in the pool settings, a line here and its class in RegisterDiseaseComponents.
void BindDiseasePools(PoolBinder& pools) {
    pools.Bind<DiseaseFluView::Pool>(PoolItemType::DiseaseFluView, InitDiseaseEntity);
    pools.Bind<DiseaseLungCancerView::Pool>(PoolItemType::DiseaseLungCancerView, InitDiseaseEntity);
    pools.Bind<DiseaseHepatitiesAView::Pool>(PoolItemType::DiseaseHepatitiesAView, InitDiseaseEntity);
    pools.Bind<DiseaseHepatitiesBView::Pool>(PoolItemType::DiseaseHepatitiesBView, InitDiseaseEntity);
    pools.Bind<DiseaseStrokeView::Pool>(PoolItemType::DiseaseStrokeView, InitDiseaseEntity);
    pools.Bind<DiseasePneumoniaView::Pool>(PoolItemType::DiseasePneumoniaView, InitDiseaseEntity);
    pools.Bind<DiseaseCirrhosisView::Pool>(PoolItemType::DiseaseCirrhosisView, InitDiseaseEntity);
    pools.Bind<DiseaseDiabetesView::Pool>(PoolItemType::DiseaseDiabetesView, InitDiseaseEntity);
    pools.Bind<DiseaseHIVView::Pool>(PoolItemType::DiseaseHIVView, InitDiseaseEntity);
    pools.Bind<DiseaseUlcerView::Pool>(PoolItemType::DiseaseUlcerView, InitDiseaseEntity);
    pools.Bind<DiseaseCariesView::Pool>(PoolItemType::DiseaseCariesView, InitDiseaseEntity);
    pools.Bind<DiseaseTuberculosisView::Pool>(PoolItemType::DiseaseTuberculosisView, InitDiseaseEntity);
}

void BindPickupPools(PoolBinder& pools) {
    pools.Bind<ItemMedicineView::Pool>(PoolItemType::ItemMedicineView, InitItemEntity);
    pools.Bind<ItemMedicineBoxView::Pool>(PoolItemType::ItemMedicineBoxView, InitItemEntity);
    pools.Bind<ItemTabletView::Pool>(PoolItemType::ItemTabletView, InitItemEntity);
    // The same view class is pooled twice, with a template and count for each kind. The container
    // finds a pool by its class, so the road tablets need a pool class of their own beside Pool.
    pools.Bind<ItemTabletView::RoadPool>(PoolItemType::ItemRoadTablet, InitItemEntity);
    pools.Bind<ItemPanaceaView::Pool>(PoolItemType::ItemPanaceaView, InitItemEntity);

    // The magnet is a bonus and not an item, so its hook creates the entity in the bonus context.
    pools.Bind<BonusItemsMagnetView::Pool>(PoolItemType::BonusItemsMagnet, InitBonusEntity);
}

// No effect draws an id. Those bound without a hook get no entity either, as the empty list of
// hooks makes the creation step do nothing.
void BindEffectPools(PoolBinder& pools) {
    pools.Bind<DiseaseImpactEffectView::Pool>(PoolItemType::FXDiseaseImpactSmoke);
    pools.Bind<DiseaseActionEffectView::Pool>(PoolItemType::FXDiseaseAction);

    pools.Bind<ObstacleSyringeImpactEffectView::Pool>(PoolItemType::FXObstacleSyringeImpact);

    pools.Bind<ItemTabletImpactEffectView::Pool>(PoolItemType::FXItemTabletImpact);

    pools.Bind<DiseaseImpactCountEffectView::Pool>(PoolItemType::FXDiseaseImpactCount);

    // This hook and the booster area one set a unique entity for every copy made, so the settings
    // may give these two kinds a starting count of 1 at most.
    pools.Bind<ItemsMagnetAureEffectView::Pool>(PoolItemType::FXItemsMagnetAura, InitItemsMagnetAuraEntity);

    pools.Bind<BoosterAreaEffectView::Pool>(PoolItemType::FXBoosterArea, InitBoosterAreaEffectEntity);

    pools.Bind<ObstacleHammerButtonImpactEffectView::Pool>(PoolItemType::FXObstacleHammerButtonImpact);
}

} // namespace

void BindPools(engine::Container& container) {
    // Must come before any binding by kind: its constructor binds ViewPools, which those bindings
    // resolve to add their entry. The helpers share this one binder so that ViewPools is bound
    // once.
    PoolBinder pools(container);
    // Holds entity data and not scene objects, so it has no template, kind or group name and
    // bypasses the binder.
    container.BindSingle<AchievementEntityData::Pool>();

    pools.Bind<HeaderProgressDiseaseItemView::Pool>(PoolItemType::UIHeaderProgressDiseaseItem);
    BindFallingRoadPools(pools, container.Resolve<RoadControllerSettings>());
    BindObstaclePools(pools);
    BindDiseasePools(pools);
    BindPickupPools(pools);
    BindEffectPools(pools);
}

} // namespace game
