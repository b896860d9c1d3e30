/*
 * Turns achievement events into stored progress and tells the game when a level is reached,
 * advanced or rewarded. The stored level is the last one claimed, not the last one reached, so the
 * figures come from two settings rows: the claimed one and the next. OnAchievement raises the
 * stored value and compares the state before and after; AwardAchievement pays out later, when the
 * player asks. Initialize must run first, as it subscribes and gives every configured event a
 * stored record. The entities handed out are pooled and hold only until the list is built again.
 */
#include "services/achievements/AchievementsController.h"

#include <algorithm>
#include <tuple>

#include "core/signals/AchievementSignals.h"
#include "engine/base/Log.h"
#include "progress/PlayerData.h"
#include "services/achievements/AchievementEntityPool.h"
#include "services/achievements/AchievementsControllerSettings.h"

namespace game {

namespace {

// Compared in descending order: claimable rewards first, then the larger panacea reward, then the
// larger tablets reward. A finished achievement would still report its last row's tablets, so it
// counts as 0 there.
auto ScreenRank(const IAchievementEntity* entity) {
    return std::tuple(entity->IsTakeReward(), entity->GetRewardPanacea(),
                      entity->IsDone() ? 0 : entity->GetRewardTablets());
}

// A missing row gives an empty text or 0, so the getters below need no check of their own.
template <class Field>
Field FieldOf(const AchievementData* row, Field AchievementData::*field) {
    return row ? row->*field : Field{};
}

} // namespace

AchievementsController::AchievementsController(engine::SignalBus& signalBus, PlayerData& playerData,
                                               const Settings& settings, AchievementEntityPool& pool, engine::Log& log)
    : _signalBus(signalBus),
      _playerData(playerData),
      _pool(pool),
      _log(log),
      _catalogue(settings.AchievementsDataList) {}

void AchievementsController::Initialize() {
    _subscriptions.Add<SignalCoreAchievement>(_signalBus, [this](const auto& signal) { OnAchievement(signal); });
    _subscriptions.Add<SignalMenuClickAchievementItem>(
        _signalBus, [this](const auto& signal) { AwardAchievement(engine::EnumName(signal.AchievementEventId)); });
    OnMainDataLoaded();
}

// Fits the stored progress to the configured rows, which may have changed since it was written.
void AchievementsController::OnMainDataLoaded() {
    std::vector<PlayerAchievementData> progress = _playerData.AchievementDataList();
    std::erase_if(progress, [this](const auto& stored) { return _catalogue.RowsOf(stored.eventName).empty(); });
    // With a top level of 3, a stored 5 becomes 3 and a negative level 0. Level 0 is kept, because
    // it means that nothing has been claimed yet.
    for (PlayerAchievementData& stored : progress)
        stored.level = std::max(0, std::min(stored.level, GetMaxLevel(stored.eventName)));
    _playerData.SetAchievementDataList(std::move(progress));

    // An event has a row for each level but needs one record. The list is read anew on every pass,
    // so a record added for the first row is found by the following ones.
    for (const AchievementData& row : _catalogue.Rows()) {
        if (std::ranges::count(_playerData.AchievementDataList(), row.eventName, &PlayerAchievementData::eventName) ==
            0)
            _playerData.AddAchievement(row.eventName, 0, 0);
    }
}

void AchievementsController::OnAchievement(const SignalCoreAchievement& signal) {
    const std::string_view eventName = engine::EnumName(signal.AchievementEventType);
    const auto rows = _catalogue.RowsOf(eventName);
    _log.Info("AchievementsModel->OnAchievement. eventName: {}. count: {}", eventName, signal.Count);
    // Events without rows are logged and dropped, and finished achievements stop counting.
    if (!Expect(rows.empty() ? nullptr : &rows.front(), "CustomEvent", "achievementStaticData", eventName) ||
        IsDone(eventName))
        return;

    // Both figures must be taken before the increase. Completion is announced only at the moment
    // the reward becomes claimable; while it waits to be taken, further counts send plain updates.
    const bool wasClaimable = IsTakeReward(eventName);
    const int lastProgress = GetCurrentProgress(eventName);
    // The first row decides for the whole event whether counts add up.
    _playerData.IncreaseAchievementEventCount(signal.AchievementEventType, signal.Count, rows.front().isCounter);
    if (!wasClaimable && IsTakeReward(eventName))
        NotifyAchievementCompleted(eventName);
    else if (GetCurrentProgress(eventName) != lastProgress)
        _signalBus.Publish(SignalCoreAchievementUpdate{GetAchievement(eventName)});
}

// The entity leaves the list for the hand-out, so that it stays itself when a handler asks for the list again.
void AchievementsController::NotifyAchievementCompleted(std::string_view eventName) {
    IAchievementEntity* entity = GetAchievement(eventName);
    std::erase(_achievementsEntityBufferList, entity);
    _signalBus.Publish(SignalCoreAchievementComplete{entity});
    // From here on the entity may be spawned for another event, so receivers must not keep the
    // pointer.
    _pool.Despawn(*entity);
}

void AchievementsController::AwardAchievement(std::string_view eventName) {
    // Also guards the dereference below: a claimable reward implies that the next row exists.
    if (!IsTakeReward(eventName))
        return;
    // Fetched before the award, because NextRow depends on the stored level and would name another
    // row once that has changed. The row lives in the catalogue, so it can still be passed to the
    // signal.
    const AchievementData& row = *NextRow(eventName);
    _playerData.AwardAchievement(row);
    _log.Info("AwardAchievement. eventName: {}. achievementId: {}", eventName, row.id);
    _signalBus.Publish(SignalCoreAchievementAward{&row});
}

// One buffer serves all calls: the entities of the previous list go back to the pool first, so an
// earlier result must not be used after this.
const AchievementsController::Entities& AchievementsController::GetAchievements(bool isSort) {
    Entities& entities = _achievementsEntityBufferList;
    for (; !entities.empty(); entities.pop_back())
        _pool.Despawn(*entities.back());
    for (const PlayerAchievementData& stored : _playerData.AchievementDataList())
        entities.push_back(&_pool.Spawn(stored.eventName, *this));
    // Stable, so achievements of equal rank keep the order of the stored list.
    if (isSort)
        std::ranges::stable_sort(entities, std::greater(), ScreenRank);
    return entities;
}

// Rebuilds the shared list to find one entity, which makes any list obtained earlier out of date.
IAchievementEntity* AchievementsController::GetAchievement(std::string_view eventName) {
    const Entities& entities = GetAchievements(false);
    if (const auto found = std::ranges::find(entities, eventName, &IAchievementEntity::GetEventId);
        found != entities.end())
        return *found;
    _log.Error("GetAchievement. Error: achievmeent == null for eventName: {}", eventName);
    return nullptr;
}

// Adds up claimed levels: stored levels 2, 0 and 3 give 5. Levels reached but not yet claimed are
// left out.
int AchievementsController::GetCompletedAchievementsCount() const {
    int count = 0;
    for (const PlayerAchievementData& stored : _playerData.AchievementDataList())
        count += stored.level;
    return count;
}

int AchievementsController::GetCurrentProgress(std::string_view eventName) const {
    constexpr std::string_view query = "GetCurrentProgress";
    const auto* stored = Expect(_playerData.GetAchievementData(eventName), query, "playerAchievementData", eventName);
    const auto* claimed =
        stored ? Expect(ClaimedRow(eventName), query, "prevStaticAchievementData", eventName) : nullptr;
    if (!claimed)
        return 0;
    // Counts from the claimed level's threshold. With thresholds 10 and 50, level 1 and value 35
    // give 25, and a value of 4 gives 0 instead of a negative number. At level 0 the claimed row
    // is really that of level 1, so nothing may be subtracted.
    return stored->level == 0 ? stored->value : std::max(stored->value, claimed->eventCount) - claimed->eventCount;
}

int AchievementsController::GetNextLevelProgress(std::string_view eventName) const {
    constexpr std::string_view query = "GetCurrentProgress";
    const auto* stored = Expect(_playerData.GetAchievementData(eventName), query, "playerAchievementData", eventName);
    const auto* claimed = stored ? Expect(ClaimedRow(eventName), query, "staticAchievementData", eventName) : nullptr;
    const auto* next = claimed ? Expect(NextRow(eventName), query, "nextStaticAchievementData", eventName) : nullptr;
    if (!next)
        return 0;
    // The span from one threshold to the next: with 10 and 50, level 1 gives 40. Equal ids mean
    // that both lookups were clamped to the same row, which happens at level 0 (giving 10) and at
    // the top level (giving 50). The ids of an event's levels must therefore differ.
    return next->id == claimed->id ? next->eventCount : next->eventCount - claimed->eventCount;
}

int AchievementsController::GetCurrentLevel(std::string_view eventName) const {
    const auto* stored =
        Expect(_playerData.GetAchievementData(eventName), "GetCurrentLevel", "playerAchievementData", eventName);
    return stored ? stored->level : 0;
}

// Before the first claim this is the name of level 1; afterwards it is that of the level last
// claimed.
std::string AchievementsController::GetName(std::string_view eventName) const {
    return FieldOf(Expect(ClaimedRow(eventName), "GetName", "achievementData", eventName), &AchievementData::lName);
}

std::string AchievementsController::GetDescription(std::string_view eventName) const {
    return FieldOf(Expect(ClaimedRow(eventName), "GetDescription", "achievementData", eventName),
                   &AchievementData::lDesc);
}

std::string AchievementsController::GetAchievementId(std::string_view eventName) const {
    return FieldOf(Expect(ClaimedRow(eventName), "GetAchievementId", "achievementData", eventName),
                   &AchievementData::id);
}

int AchievementsController::GetPriority(std::string_view eventName) const {
    return FieldOf(Expect(ClaimedRow(eventName), "GetPriority", "achievementData", eventName),
                   &AchievementData::priority);
}

// At the top level there is no further row, so the last one's reward is returned again.
int AchievementsController::GetRewardTablets(std::string_view eventName) const {
    return FieldOf(Expect(NextRow(eventName), "GetRewardTablets", "achievementData", eventName),
                   &AchievementData::tabletsReward);
}

int AchievementsController::GetRewardPanacea(std::string_view eventName) const {
    return FieldOf(Expect(NextRow(eventName), "GetRewardPanacea", "achievementData", eventName),
                   &AchievementData::panaceaReward);
}

bool AchievementsController::IsTakeReward(std::string_view eventName) const {
    constexpr std::string_view query = "IsTakeReward";
    const auto* stored = Expect(_playerData.GetAchievementData(eventName), query, "currentAchievementData", eventName);
    const auto* next = stored ? Expect(NextRow(eventName), query, "staticAchivementData", eventName) : nullptr;
    // The level comparison fails at the top, where the next row is the claimed one. With
    // thresholds 10 and 50, level 1 becomes claimable at value 50, as 40 >= 40.
    return next && stored->level < next->level && GetCurrentProgress(eventName) >= GetNextLevelProgress(eventName);
}

bool AchievementsController::IsDone(std::string_view eventName) const {
    // Without this check an event with no rows would pass for finished, its level 0 being equal to
    // a top level of 0.
    if (_catalogue.RowsOf(eventName).empty()) {
        _log.Error("AchievementManager->IsDone. Error: achievementsDataList.Count == 0 for eventName: {}", eventName);
        return false;
    }
    return GetCurrentLevel(eventName) == GetMaxLevel(eventName);
}

const AchievementData* AchievementsController::GetStaticAchievementData(std::string_view eventName, int level) const {
    // Lets callers ask for level 0 or for one past the top. What still fails is an event without
    // rows or a gap: with levels 1 and 3 configured, asking for 2 logs an error and returns null.
    level = _catalogue.ClampLevel(eventName, level);
    const AchievementData* row = _catalogue.Find(eventName, level);
    if (!row) {
        _log.Error("AchievementManager->GetStaticAchievement. Error: achievementStaticData == null for eventName: {}. "
                   "level: {} ",
                   eventName, level);
    }
    return row;
}

// A stored level of 0 is clamped, so this gives the row of level 1 although nothing has been
// claimed.
const AchievementData* AchievementsController::ClaimedRow(std::string_view eventName) const {
    return GetStaticAchievementData(eventName, _playerData.GetAchievementLevel(eventName));
}

const AchievementData* AchievementsController::NextRow(std::string_view eventName) const {
    return GetStaticAchievementData(eventName, _playerData.GetAchievementLevel(eventName) + 1);
}

// Hands the pointer through unchanged and logs when it is null, so a check can stand inside an
// expression. The query and row names serve the log alone.
template <class Row>
const Row* AchievementsController::Expect(const Row* row, std::string_view query, std::string_view rowName,
                                          std::string_view eventName) const {
    if (!row)
        _log.Error("AchievementManager->{}. Error: {} == null for eventName: {}", query, rowName, eventName);
    return row;
}

} // namespace game
