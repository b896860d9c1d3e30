/*
 * Fills the achievements window from the achievements service. A click on the achievements menu
 * item always rebuilds the rows and the total, while achievement signals do so only outside play.
 * Each rebuild starts from an empty list and reads everything anew, so no row has to be matched
 * with its achievement. A change of language rewrites only the title here.
 */
#include "screens/windows/achievements/AchievementsUIModaleContextController.h"

#include "core/signals/AchievementSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/SettingsSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/StringExtensions.h"
#include "screens/windows/achievements/AchievementsUIModaleContext.h"
#include "services/achievements/AchievementsController.h"

namespace game {

template <class Signal>
void AchievementsUIModaleContextController::RefreshOn(engine::SignalBus& signalBus) {
    // A change during play is skipped without being remembered. The next menu click refreshes in
    // every state, so the window still catches up.
    _subscriptions.Add<Signal>(signalBus, [this] {
        if (_coreStateData.StateType != CoreStateType::Play)
            Refresh();
    });
}

AchievementsUIModaleContextController::AchievementsUIModaleContextController(
    AchievementsUIModaleContext& context, engine::SignalBus& signalBus, engine::Container& container,
    AchievementsController& achievements, const CoreStateData& coreStateData, const StringExtensions& texts)
    : _context(context), _container(container), _achievements(achievements), _coreStateData(coreStateData) {
    _subscriptions.Add<SignalMenuClickAchievements>(signalBus, [this] { Refresh(); });
    _subscriptions.Add<SignalCoreChangeLanguage>(
        signalBus, [&context, &texts] { context.TextTitle.Set(texts.Localize("TK_ACHIEVEMENTS_NAME")); });
    RefreshOn<SignalCoreAchievementAward>(signalBus);
    RefreshOn<SignalCoreAchievementComplete>(signalBus);
    RefreshOn<SignalCoreAchievementUpdate>(signalBus);
}

void AchievementsUIModaleContextController::Refresh() {
    InitAchievements();
    UpdateProgress();
}

void AchievementsUIModaleContextController::InitAchievements() {
    _context.AchievementItems.Clear();
    for (const IAchievementEntity* achievement : _achievements.GetAchievements(true)) {
        ItemAchievementsContextData& row = _context.AchievementItems.Add();
        // Must precede `Init`, which already uses the injected texts and sprites.
        row.Construct(_container);
        row.Init(*achievement);
    }
}

void AchievementsUIModaleContextController::UpdateProgress() {
    const int completed = _achievements.GetCompletedAchievementsCount();
    const int all = _achievements.GetMaxAchievementsCount();
    _context.TextProgress.Set(fmt::format("{}/{}", completed, all));
    // With no levels at all the slider stays at 0 instead of dividing by zero; 3 of 12 gives 0.25.
    _context.ValueSliderProgress.Set(all > 0 ? static_cast<float>(completed) / static_cast<float>(all) : 0);
}

} // namespace game
