/*
 * Turns one achievement into the values that its row shows, and reports a tap on the row as a
 * signal. The injected services must be in place before `Init`, which settles the row's state
 * first and then fills the rewards, the progress and the stars. The row keeps only the event id,
 * not the achievement, so a later change shows only after another `Init`.
 */
#include "screens/windows/achievements/ItemAchievementsContextData.h"

#include "core/signals/AchievementSignals.h"
#include "core/utils/StringExtensions.h"
#include "core/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/container/Container.h"
#include "engine/signals/SignalBus.h"
#include "screens/SpritesContainerView.h"
#include "services/achievements/IAchievementEntity.h"

namespace game {

ItemAchievementsContextData::ItemAchievementsContextData() {
    AddCommand("OnClickAchievement", &ItemAchievementsContextData::OnClickAchievement);
}

void ItemAchievementsContextData::Construct(engine::Container& container) {
    container.Inject(_signalBus, _sprites, _texts, _log);
}

void ItemAchievementsContextData::Init(const IAchievementEntity& achievement) {
    // The id must name an `AchievementEventType`, as there is no fallback for one that doesn't
    // parse.
    AchievementEventId = engine::ParseEnum<AchievementEventType>(achievement.GetEventId()).value();
    const bool isDone = achievement.IsDone();
    // Done wins over claimable, so exactly one of the three flags `IsDone`, `IsShowTakeReward` and
    // `IsShowProgress` is true.
    const bool isClaimable = !isDone && achievement.IsTakeReward();
    const int target = achievement.GetNextLevelProgress();

    IsDone.Set(isDone);
    IsShowTakeReward.Set(isClaimable);
    IsShowProgress.Set(!isDone && !isClaimable);
    TextTitle.Set(_texts->Localize(achievement.GetName()));
    TextDesc.Set(_texts->Localize(achievement.GetDescription(), Utils::SweetMoney(target)));
    SpriteEventIcon.Set(_sprites->GetAchievementIcon(AchievementEventId));
    // The shared medal has just two looks: one for done or claimable, the other for in progress.
    SpriteIcon.Set(_sprites->GetAchievementIcon(isDone || isClaimable));
    FillRewards(achievement.GetRewardTablets(), achievement.GetRewardPanacea());
    // Must come after `IsShowProgress` is set, because `FillProgress` reads it back.
    FillProgress(achievement.GetCurrentProgress(), target);
    FillStars(achievement.GetLevel(), achievement.GetMaxLevel());
}

void ItemAchievementsContextData::OnClickAchievement() {
    _log->Info("ItemAchievementsContextData->OnClickAchievment. AchievementEventType; {}.", AchievementEventId);
    _signalBus->Publish(SignalMenuClickAchievementItem{.AchievementEventId = AchievementEventId});
}

void ItemAchievementsContextData::FillRewards(int tablets, int panaceas) {
    TextTabletsAmount.Set(Utils::SweetMoney(tablets));
    TextPanaceaAmount.Set(Utils::SweetMoney(panaceas));
    IsShowTablets.Set(tablets > 0);
    IsShowPanaceas.Set(panaceas > 0);
}

void ItemAchievementsContextData::FillProgress(int progress, int target) {
    // A target of 0 counts as nothing to show, which also keeps the division valid. In progress,
    // 30 of 120 gives 0.25.
    const bool isCounting = IsShowProgress.Get() && target > 0;
    ValueSliderProgress.Set(isCounting ? static_cast<float>(progress) / static_cast<float>(target) : 0);
    TextProgress.Set(isCounting ? fmt::format("{} / {}", Utils::SweetMoney(progress), Utils::SweetMoney(target)) : "");
}

void ItemAchievementsContextData::FillStars(int level, int levels) {
    ProgressTogglesItems.Clear();
    // Counts down so that the highest level is added first. At level 2 of 3 the stars become not
    // done, done, done.
    for (int star = levels; star >= 1; --star)
        ProgressTogglesItems.Add().IsDone.Set(level >= star);
}

} // namespace game
