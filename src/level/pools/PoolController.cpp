/*
 * Spawns pooled views by type, scatters rewards after short random delays and lends out the tablet
 * formations that stand in the scene. A spawn type is mapped to a pool kind, and the kind to a
 * pool in ViewPools. Each waiting reward exists twice, as an entry in _unspawned and as a delayed
 * call tagged with this object, and the two must stay in step. When the wait is cut short, the
 * entries are credited by signal instead of being spawned. A formation counts as taken while its
 * object is active.
 */
#include "level/pools/PoolController.h"

#include <optional>
#include <utility>

#include "core/signals/EconomySignals.h"
#include "core/signals/RunSignals.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/container/Container.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "level/pools/PoolControllerSettings.h"
#include "level/pools/ViewPools.h"
#include "level/stages/GameComplexityStateData.h"
#include "world/IViewPool.h"
#include "world/View.h"
#include "world/items/ItemPanaceaView.h"
#include "world/items/ItemTabletView.h"
#include "world/items/ItemTabletsTemplateView.h"

namespace game {

namespace {

// Seconds, before the burst's own factor is applied.
constexpr float MinBurstDelay = 0.1f;
constexpr float MaxBurstDelay = 0.2f;
/// The least and the most by which a reward pops up to the right of and above its source.
constexpr engine::Vec2 PanaceaScatter{0.2f, 0.5f};
constexpr engine::Vec2 TabletScatter{0.5f, 0.8f};

// An enum value serves as the exclusive upper limit of its bracket, so the limits must rise in the
// order in which EnumValues gives them. If two neighbours were 100 and 300, then 99 metres would
// fall under the first and 100 under the second. Beyond the last limit the answer is Any.
PoolTabletsTemplateType BracketOf(int metres) {
    for (const auto bracket : engine::EnumValues<PoolTabletsTemplateType>()) {
        if (static_cast<int>(bracket) > metres)
            return bracket;
    }
    return PoolTabletsTemplateType::Any;
}

std::optional<PoolItemType> PoolKindOf(SpawnEntityType type) {
    // Diseases are mapped by their distance from DiseaseFlu, which becomes kind 0, the next one
    // kind 1 and so on. Both enums must therefore list the diseases in the same order, and
    // PoolItemType must begin with them.
    if (type >= SpawnEntityType::DiseaseFlu && type <= SpawnEntityType::DiseaseCirrhosis)
        return static_cast<PoolItemType>(static_cast<int>(type) - static_cast<int>(SpawnEntityType::DiseaseFlu));

    using Row = std::pair<SpawnEntityType, PoolItemType>;
    // A type that is no disease needs a row here, besides a pool in ByKind, before it can be
    // spawned.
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

PoolController::PoolController(engine::SignalBus& signalBus, engine::Container& container, const ViewPools& pools,
                               const GameComplexityStateData& stageData, engine::Tweens& tweens, engine::Random& random,
                               engine::Log& log)
    : _signalBus(signalBus),
      _container(container),
      _pools(pools),
      _stageData(stageData),
      _tweens(tweens),
      _random(random),
      _log(log) {
    // Gathered once, so a formation added to the scene later would not be found.
    _tabletsTemplates = container.Resolve<engine::Scene>().Root().GetComponentsInChildren<ItemTabletsTemplateView>();
    _subscriptions.Add<SignalCoreGameOver>(signalBus, [this] {
        // Rewards whose delay is still running are paid out, not lost with the run.
        CreditUnspawned();
        DespawnTabletsTemplates();
    });
    _subscriptions.Add<SignalGameLandCollectedItems>(signalBus, [this] { CreditUnspawned(); });
    _subscriptions.Add<SignalCoreReanimate>(signalBus, [this] { DespawnTabletsTemplates(); });
}

View* PoolController::SpawnView(SpawnEntityType type, engine::Vec3 point) {
    // Nothing is a valid choice, so it returns before the error below can be logged.
    if (type == SpawnEntityType::Nothing)
        return nullptr;
    const auto kind = PoolKindOf(type);
    // The second test also protects the at() further down, which throws for a kind without a pool.
    if (!kind || !_pools.ByKind.contains(*kind)) {
        _log.Error("PoolController->SpawnEntity. Error: No dispatch for type: {}", type);
        return nullptr;
    }
    // The map holds callables that return the pool, hence the extra pair of brackets.
    return &_pools.ByKind.at(*kind)().SpawnView(point);
}

void PoolController::SpawnPanacea(engine::Vec3 pos) {
    // Without a current stage the count is 0, and the burst then does nothing.
    const int count = _stageData.ComplexityState ? _stageData.ComplexityState->PanaceaCount() : 0;
    SpawnBurst(pos, count, 1, PanaceaScatter, ItemType::Panacea,
               [this](engine::Vec3 point) { _container.Resolve<ItemPanaceaView::Pool>().Spawn(point).Impact({}); });
}

// The factor stretches the delays only: 2 makes each tablet wait between 0.2 and 0.4 seconds, with
// the scatter unchanged.
void PoolController::SpawnTablets(engine::Vec3 pos, int count, float durationFactor) {
    SpawnBurst(pos, count, durationFactor, TabletScatter, ItemType::Tablet, [this](engine::Vec3 point) {
        _container.Resolve<ItemTabletView::Pool>().SpawnCollected(point, false, {});
    });
}

ItemTabletsTemplateView* PoolController::PoolTabletsTemplate(int moveScore) {
    const PoolTabletsTemplateType type = BracketOf(moveScore);
    ItemTabletsTemplateView* formation = PickFreeTabletsTemplate(type);
    // When every formation of the bracket is in use, any free one will do. The result is null only
    // if that search fails too, so callers have to check it.
    if (!formation) {
        _log.Warning("PoolController->PoolTabletsTemplate. Warning: nothing to spawn for template type: {}. Spawn: Any",
                     type);
        formation = PickFreeTabletsTemplate(PoolTabletsTemplateType::Any);
    }
    // Activation marks the formation as taken; without it the next call could hand out the same
    // one.
    if (formation)
        formation->Object().SetActive(true);
    return formation;
}

void PoolController::PrepareForLevel(SpawnEntityType type) {
    const auto kind = PoolKindOf(type);
    // A type without a pool is passed over silently here, while SpawnView logs an error for it.
    if (kind && _pools.ByKind.contains(*kind))
        _pools.ByKind.at (*kind)().ReserveViews(_container.Resolve<PoolControllerSettings>().GetLevelInitCount(*kind));
}

void PoolController::SpawnBurst(engine::Vec3 pos, int count, float durationFactor, engine::Vec2 scatter,
                                ItemType itemType, const std::function<void(engine::Vec3)>& spawn) {
    for (int index = 0; index < count; ++index) {
        // Each reward draws its own delay and offset, so a burst comes out spread in time and
        // place.
        const float delay = _random.Range(MinBurstDelay, MaxBurstDelay) * durationFactor;
        const engine::Vec3 offset{_random.Range(scatter.x, scatter.y), _random.Range(scatter.x, scatter.y), 0};
        // Entered before the call is scheduled, so the reward is on the books for the whole of its
        // wait.
        _unspawned.insert(itemType);
        // The call runs after this method has returned, so the lambda keeps its own copies of the
        // spawn function and the point. The id lets CreditUnspawned cancel all waiting calls at
        // once.
        _tweens
            .DelayedCall(delay,
                         [this, itemType, spawn, point = pos + offset] {
                             // Erasing through the iterator removes a single entry, where erasing
                             // by value would strike out every waiting reward of the kind. It
                             // comes before the spawn, so a reward that has appeared can no longer
                             // be credited as well.
                             _unspawned.erase(_unspawned.find(itemType));
                             spawn(point);
                         })
            .SetId(this);
    }
}

void PoolController::CreditUnspawned() {
    // The calls go first, or a credited reward would still appear later and count twice.
    _tweens.Kill(this);
    // The exchange empties the collection before the first signal goes out, so a handler that
    // leads back here finds nothing left to credit. Two waiting tablets and one panacea give three
    // signals.
    for (const ItemType itemType : std::exchange(_unspawned, {}))
        _signalBus.Publish(SignalGameItemCollideUIHpDisplay{itemType});
}

ItemTabletsTemplateView* PoolController::PickFreeTabletsTemplate(PoolTabletsTemplateType type) {
    std::vector<ItemTabletsTemplateView*> free;
    for (ItemTabletsTemplateView* formation : _tabletsTemplates) {
        // Any accepts a formation of whatever type, which makes the fallback of
        // PoolTabletsTemplate work.
        const bool isSuited = type == PoolTabletsTemplateType::Any || formation->TemplateType == type;
        if (isSuited && !formation->Object().IsActive())
            free.push_back(formation);
    }
    // The empty case is settled first, so the random pick gets at least one candidate.
    return free.empty() ? nullptr : _random.Pick(free);
}

void PoolController::DespawnTabletsTemplates() {
    // Goes through all formations, including those that are not in use at the moment.
    for (ItemTabletsTemplateView* formation : _tabletsTemplates)
        formation->Despawn();
}

} // namespace game
