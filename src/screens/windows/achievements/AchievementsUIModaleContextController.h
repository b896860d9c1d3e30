/*
 * Declares the link between the achievements service and its window: signals lead to `Refresh`,
 * which redoes the rows and then the total. The controller keeps no copy of the achievements.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace engine {
class Container;
}

namespace game {

class AchievementsController;
class AchievementsUIModaleContext;
class StringExtensions;
struct CoreStateData;

/// Rebuilds the achievements window when it opens, and when an achievement changes while it can be seen.
class AchievementsUIModaleContextController final : public engine::Disposable {
public:
    AchievementsUIModaleContextController(AchievementsUIModaleContext& context, engine::SignalBus& signalBus,
                                          engine::Container& container, AchievementsController& achievements,
                                          const CoreStateData& coreStateData, const StringExtensions& texts);

    void Dispose() override { _subscriptions.Clear(); }

private:
    // Defined in the .cpp file, so it can be instantiated only there.
    template <class Signal>
    void RefreshOn(engine::SignalBus& signalBus);
    void Refresh();
    void InitAchievements();
    void UpdateProgress();

    // References, not owned: they must outlive the subscriptions, whose handlers use them until
    // `Dispose`.
    AchievementsUIModaleContext& _context;
    engine::Container& _container;
    AchievementsController& _achievements;
    const CoreStateData& _coreStateData;
    engine::Subscriptions _subscriptions;
};

} // namespace game
