#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/base/Math.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "level/pools/PoolTabletsTemplateType.h"
#include "level/spawn/SpawnEntityType.h"
#include "world/items/ItemType.h"

namespace engine {
class Container;
class Log;
class Random;
class Tweens;
} // namespace engine

namespace game {

class ItemTabletsTemplateView;
class View;
struct GameComplexityStateData;
struct ViewPools;

/// Where a run gets its world objects: single views from their pools, bursts of rewards, and formations of tablets.
class PoolController final : public engine::Disposable {
public:
    PoolController(engine::SignalBus& signalBus, engine::Container& container, const ViewPools& pools,
                   const GameComplexityStateData& stageData, engine::Tweens& tweens, engine::Random& random,
                   engine::Log& log);

    void Dispose() override { _subscriptions.Clear(); }

    /// Null for `Nothing`; null and an error in the log for a type that has no pool.
    View* SpawnView(SpawnEntityType type, engine::Vec3 point);
    /// The stage's count of panaceas pop up near `pos` and fly to their counter.
    void SpawnPanacea(engine::Vec3 pos);
    /// The same for tablets; `durationFactor` stretches the time over which they pop up.
    void SpawnTablets(engine::Vec3 pos, int count, float durationFactor);
    /// Switches on a free formation that suits the distance, in metres. Null when all are in use.
    ItemTabletsTemplateView* PoolTabletsTemplate(int moveScore);
    /// Makes ready, as a level starts, the views of a kind that it places.
    void PrepareForLevel(SpawnEntityType type);

private:
    /// Calls `spawn` that many times within the next moments, each time with a point near `pos`. The rewards are the
    /// player's from the start: those not yet out when the run ends, or the game, are credited at once.
    void SpawnBurst(engine::Vec3 pos, int count, float durationFactor, engine::Vec2 scatter, ItemType itemType,
                    const std::function<void(engine::Vec3)>& spawn);
    void CreditUnspawned();
    ItemTabletsTemplateView* PickFreeTabletsTemplate(PoolTabletsTemplateType type);
    void DespawnTabletsTemplates();

    /// Asked for the pools of the rewards when they are used: those pools' views need services that need this one.
    engine::SignalBus& _signalBus;
    engine::Container& _container;
    const ViewPools& _pools;
    const GameComplexityStateData& _stageData;
    engine::Tweens& _tweens;
    engine::Random& _random;
    engine::Log& _log;
    std::vector<ItemTabletsTemplateView*> _tabletsTemplates;
    /// The rewards of bursts that have yet to pop up.
    std::multiset<ItemType> _unspawned;
    engine::Subscriptions _subscriptions;
};

} // namespace game
