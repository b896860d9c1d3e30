#include "level/pools/PoolController.h"

#include <optional>

#include "engine/base/Log.h"
#include "entities/Contexts.h"
#include "level/pools/ViewPools.h"
#include "world/IViewPool.h"
#include "world/View.h"

namespace game {

namespace {

std::optional<PoolItemType> PoolKindOf(SpawnEntityType type) {
    if (type >= SpawnEntityType::DiseaseFlu && type <= SpawnEntityType::DiseaseCirrhosis)
        return static_cast<PoolItemType>(static_cast<int>(type) - static_cast<int>(SpawnEntityType::DiseaseFlu));

    using Row = std::pair<SpawnEntityType, PoolItemType>;
    static constexpr Row rows[] = {
        {SpawnEntityType::ItemMedicine, PoolItemType::ItemMedicineView},
        {SpawnEntityType::ItemMedicineBox, PoolItemType::ItemMedicineBoxView},
        {SpawnEntityType::BonusItemsMagnet, PoolItemType::BonusItemsMagnet},
        {SpawnEntityType::ObstacleEnema, PoolItemType::ObstacleEnemaView},
        {SpawnEntityType::ObstacleSyringe, PoolItemType::ObstacleSyringeView},
        {SpawnEntityType::ObstacleSingleScalpel, PoolItemType::ObstacleSingleScalpelView},
        {SpawnEntityType::ObstacleScalpels, PoolItemType::ObstacleScalpelsView},
        {SpawnEntityType::ObstacleHammer, PoolItemType::ObstacleHammerView},
        {SpawnEntityType::ObstacleLaserScopes, PoolItemType::ObstacleLaserScope},
        {SpawnEntityType::ObstacleSpinLaserScopes, PoolItemType::ObstacleSpinLaserScope},
    };
    const Row* row = std::ranges::find(rows, type, &Row::first);
    return row == std::end(rows) ? std::nullopt : std::optional(row->second);
}

} // namespace

PoolController::PoolController(engine::SignalBus&, const ViewPools& pools, const GameComplexityStateData& stageData,
                               Contexts& contexts, engine::Tweens& tweens, engine::Random& random, engine::Log& log)
    : _pools(pools),
      _stageData(stageData),
      _items(contexts.Item().GetGroup(ItemMatcher::AllOf(ItemMatcher::ItemView, ItemMatcher::Id))),
      _tweens(tweens),
      _random(random),
      _log(log) {}

View* PoolController::SpawnView(SpawnEntityType type, engine::Vec3 point) {
    if (type == SpawnEntityType::Nothing)
        return nullptr;
    const auto kind = PoolKindOf(type);
    if (!kind || !_pools.ByKind.contains(*kind)) {
        _log.Error("PoolController->SpawnEntity. Error: No dispatch for type: {}", type);
        return nullptr;
    }
    View& view = _pools.ByKind.at(*kind)().SpawnView(point);
    if (type == SpawnEntityType::ItemMedicine || type == SpawnEntityType::ItemMedicineBox)
        PlaceItemEntity(view, point);
    return &view;
}

// pending: the item views.
void PoolController::SpawnPanacea(engine::Vec3) {}

void PoolController::SpawnTablets(engine::Vec3, int, float) {}

ItemTabletsTemplateView* PoolController::PoolTabletsTemplate(int) {
    return nullptr;
}

void PoolController::PlaceItemEntity(const View& view, engine::Vec3 point) {
    for (ItemEntity* item : _items.GetEntities()) {
        if (item->Id().Value == view.Id())
            item->ReplacePosition(point);
    }
}

} // namespace game
