/*
 * Turns signals about runs, rewards, shops and the cloud into changes of the player's data. The
 * handlers here decide what an event is worth and pass the change on to the helpers for balances,
 * health, garage and cloud, which share the same player data. While a run is in play, `Tick` also
 * raises the best score and drains health. `_lastBestScore` links the two halves of a record: it
 * is set when the old best is first beaten and emptied when the record is announced.
 */
#include "progress/PlayerDataController.h"

#include <algorithm>
#include <utility>

#include "core/signals/AchievementSignals.h"
#include "core/signals/ContactSignals.h"
#include "core/signals/EconomySignals.h"
#include "core/signals/FlasherSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/PlayServicesSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/ServiceSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/Utils.h"
#include "engine/base/Log.h"
#include "level/GameControllerSettings.h"
#include "level/GameCountersData.h"
#include "level/stages/GameComplexityStateData.h"
#include "progress/PlayerData.h"
#include "progress/levels/PlayerLevelsData.h"
#include "services/achievements/AchievementData.h"
#include "services/purchases/PurchaserMobileControllerSettings.h"
#include "vehicle/health/DrainPlayerHpData.h"
#include "vehicle/status/PlayerStatusSyringeInverse.h"
#include "vehicle/status/PlayerStatusesListData.h"
#include "world/items/ItemView.h"
#include "world/obstacles/ObstacleView.h"

namespace game {

namespace {

// Health runs from 0 to 1, so these are amounts on that scale.
constexpr float MedicineHp = 0.3f;
constexpr float MedicineBoxHp = 0.7f;

// Relies on the order of the enum: each value up to `pack_tablets_03` pays tablets, and whatever
// comes after it pays panaceas. A new tablets pack has to be placed before that value, or its
// buyers are credited with panaceas.
bool IsTabletsPack(InappType inappType) {
    return inappType <= InappType::pack_tablets_03;
}

} // namespace

PlayerDataController::PlayerDataController(
    PlayerData& playerData, engine::SignalBus& signalBus, const CoreStateData& coreStateData,
    const GameControllerSettings& gameSettings, const DrainPlayerHpData& drainHpData,
    PlayerStatusesListData& statusesData, PrefsManager& prefsManager, const GameCountersData& gameCountersData,
    const PurchaserMobileControllerSettings& purchaserSettings, const GameComplexityStateData& gameComplexityStateData,
    const PlayerLevelsData& currentLevelData, engine::Tweens& tweens, engine::Log& log)
    : _playerData(playerData),
      _signalBus(signalBus),
      _coreStateData(coreStateData),
      _gameSettings(gameSettings),
      _drainHpData(drainHpData),
      _statusesData(statusesData),
      _gameCountersData(gameCountersData),
      _purchaserSettings(purchaserSettings),
      _gameComplexityStateData(gameComplexityStateData),
      _currentLevelData(currentLevelData),
      _tweens(tweens),
      _log(log),
      _balances(playerData, signalBus),
      _health(playerData, signalBus, tweens),
      _cloud(playerData, prefsManager, signalBus),
      _garage(playerData, prefsManager, _balances, _cloud, signalBus) {
    SubscribeToRun();
    SubscribeToRewards();
    SubscribeToShops();
    SubscribeToCloud();
    // An empty wallet would leave even the selected vehicle locked, so that vehicle is given to
    // the player.
    if (playerData.VehiclesWalletList().empty())
        _garage.AddVehicle(playerData.CurrentVehicleType());
}

void PlayerDataController::Tick() {
    // Outside play neither the score nor the health moves, so menus and the game-over screens cost
    // the patient nothing.
    if (_coreStateData.StateType != CoreStateType::Play)
        return;
    CheckBestScore();
    _health.UpdateHp(_drainHpData.DrainValue * _gameSettings.PlayerDamageRate);
}

void PlayerDataController::SubscribeToRun() {
    On<SignalCorePreGameStart>([this](const auto& signal) { OnPreGameStart(signal.GameType); });
    // Starts the doubling of the revive price afresh; without this a new run would go on from the
    // last price of the previous one.
    On<SignalCoreGameStart>([this] { _playerData.SetCurrentReanimationTabletsPrice(0); });
    On<SignalGamePlayerImpactItem>([this](const auto& hit) { OnCarImpactItem(hit.ItemView->ItemType()); });

    On<SignalGamePlayerImpactObstacle>(
        [this](const auto& hit) { OnCarImpactObstacle(hit.ObstacleView->ObstacleType(), hit.PlayerPartType); });
    On<SignalGamePlayerAirChange>([this](const auto& signal) { _playerData.IsAir = signal.IsAir; });
    On<SignalGameSetupNewFlasher>([this](const auto& signal) {
        // Not every flasher set up is paid for from the balance; the signal says which ones are.
        if (signal.IsDebitFlashers)
            _balances.ChangeFlashersCount(-1);
    });
    On<SignalCoreStartGameOverPrepare>([this] { OnStartGameOverPrepare(); });
    On<SignalCoreReanimate>([this](const auto& signal) { OnReanimate(signal.PriceType); });
    On<SignalCoreReanimationFinish>([this] { AnnounceRecord(); });
    // Also published when the game quits, with a run perhaps still going.
    On<SignalGameLandCollectedItems>([this] { AnnounceRecord(); });
    On<SignalCoreGameOver>([this] { OnGameOver(); });
}

void PlayerDataController::SubscribeToRewards() {
    On<SignalGameItemCollideUIHpDisplay>([this](const auto& signal) { OnItemCollideTab(signal.ItemType); });
    On<SignalCoreLevelComplete>([this](const auto& signal) { OnLevelComplete(signal.IsFinal); });
    On<SignalMenuClickGetGiftFlashers>([this] { _balances.ChangeFlashersCount(_gameSettings.FlashersPackAmount); });
    On<SignalCoreAchievementAward>([this](const auto& signal) { OnAchievementAward(*signal.Achievement); });
    On<SignalCoreRewardedVideoFinished>([this](const auto& signal) {
        // A video that was not finished successfully pays nothing.
        if (signal.IsSuccess)
            OnRewardedVideoWatched(signal.RewardVideoType);
    });
}

void PlayerDataController::SubscribeToShops() {
    On<SignalMenuVehicleItemChange>([this](const auto& signal) { _garage.Select(signal.VehicleType); });
    On<SignalCoreBuyVehicle>([this](const auto& signal) { OnBuyVehicle(signal.VehicleType); });
    On<SignalCorePurchaseSuccessful>([this](const auto& signal) { OnPurchaseSuccessful(signal.InappType); });
    On<SignalCoreFlasherBuy>([this](const auto& signal) { OnFlasherBuy(signal); });
}

void PlayerDataController::SubscribeToCloud() {
    On<SignalCoreLoadedCloudData>([this](const auto& signal) { _cloud.OnLoaded(signal); });
    On<SignalCorePlayServicesConnected>([this](const auto& signal) {
        if (signal.IsSuccess)
            _cloud.RequestLoad();
    });
}

void PlayerDataController::OnPreGameStart(GameType gameType) {
    // Drops a record left over from an earlier run that was never announced, so it can't be told
    // as this run's.
    _lastBestScore.reset();
    _playerData.IncreasePlayedGamesCount();
    // Each run raises two counters: the total and the one of its kind.
    if (gameType == GameType::Level)
        _playerData.IncreaseLevelsGamesCount();
    else
        _playerData.IncreaseEndlessGamesCount();
}

// Applies what works at the moment of impact, which is health alone. Tablets and panaceas are
// known here only so that they don't log an error; `OnItemCollideTab` credits them when they reach
// the display, and passes over the medicines in turn.
void PlayerDataController::OnCarImpactItem(ItemType itemType) {
    if (itemType == ItemType::Medicine)
        _health.RestoreHp(MedicineHp);
    else if (itemType == ItemType::MedicineBox)
        _health.RestoreHp(MedicineBoxHp);
    else if (itemType != ItemType::Tablet && itemType != ItemType::Panacea)
        _log.Error("PlayerDataController->OnCarImpactItem. Error: not found case for type: {}", itemType);
}

void PlayerDataController::OnCarImpactObstacle(ObstacleType obstacleType, PlayerPartType partType) {
    // A syringe counts only when the body touches it during play; hits by other parts, or after
    // play has stopped, add no status.
    if (_coreStateData.StateType == CoreStateType::Play && partType == PlayerPartType::Body &&
        obstacleType == ObstacleType::Syringe) {
        AddStatus(std::make_unique<PlayerStatusSyringeInverse>(_gameSettings.SyringeInverseDuration,
                                                               _statusesData.StatusesList, _tweens));
    }
}

void PlayerDataController::OnStartGameOverPrepare() {
    _health.ForgetCriticalHp();
    _health.Spend();
    // The price is 0 when a run starts, so the first revive costs the stage's price and each later one at least double.
    const auto& stage = _gameComplexityStateData.ComplexityState;
    const int lastPrice = _playerData.CurrentReanimationTabletsPrice();
    // With a stage price of 10 the revives of one run cost 10, 20 and 40. If the stage's price has
    // risen to 50 by the third, that one costs 50, as the larger of the two wins. The saturated
    // sum stops the doubling from overflowing, and without a stage the first price is 0.
    _playerData.SetCurrentReanimationTabletsPrice(
        std::max(stage ? stage->ReanimationTabletsPrice() : 0, Utils::AddSaturated(lastPrice, lastPrice)));
}

void PlayerDataController::OnReanimate(ReanimationPriceType priceType) {
    // Charges the price set by `OnStartGameOverPrepare` and leaves it in place, since the next
    // doubling starts from it. A revive with another price type takes no tablets.
    if (priceType == ReanimationPriceType::Tablets)
        _balances.ChangeTabletsCount(-_playerData.CurrentReanimationTabletsPrice(), Notice::Notify);
    _health.RestoreFullHp();
    ClearStatuses();
}

void PlayerDataController::OnGameOver() {
    // Usually the last chance to tell the record; it does nothing if an earlier signal has already
    // done so.
    AnnounceRecord();
    _health.RestoreFullHp();
    _health.ForgetCriticalHp();
    // Neither the airborne flag nor the statuses may carry over into the next run.
    _playerData.IsAir = false;
    ClearStatuses();
}

void PlayerDataController::OnItemCollideTab(ItemType itemType) {
    if (itemType == ItemType::Tablet)
        _balances.ChangeTabletsCount(1, Notice::Notify);
    else if (itemType == ItemType::Panacea)
        _balances.ChangePanaceasCount(1, Notice::Silent);
    else if (itemType != ItemType::Medicine && itemType != ItemType::MedicineBox)
        _log.Error("PlayerDataController->OnItemCollideTab. Error: not found case for type: {}", itemType);
}

void PlayerDataController::OnLevelComplete(bool isFinal) {
    // The current level has already moved on, unless there was none to move to.
    const int levelId = _currentLevelData.LevelId - (isFinal ? 0 : 1);
    // With a current level of 3 the reward is that of entry 2, but after the final level, with 3
    // still current, it is that of entry 3. The check keeps a bad id from indexing outside the
    // list; in that case nothing is credited.
    if (levelId < 0 || levelId >= std::ssize(_gameSettings.LevelsDataList)) {
        _log.Error("PlayerDataController->OnLevelComplete. Error: not found level: {}", levelId);
        return;
    }
    const LevelData& level = _gameSettings.LevelsDataList[levelId];
    // The extra score and the level's own reward are joined into one change, so the screens hear
    // of a single new balance. The saturated sum keeps a large score from overflowing.
    _balances.ChangeTabletsCount(Utils::AddSaturated(_gameCountersData.ExtraScore, level.LevelCompleteTabletsCount),
                                 Notice::Notify);
    _balances.ChangePanaceasCount(level.LevelCompletePanaceaCount, Notice::Notify);
}

void PlayerDataController::OnAchievementAward(const AchievementData& achievement) {
    // The balance is right from here on, but the screens are not told yet; the same holds for
    // store videos and purchased packs.
    _balances.ChangeTabletsCount(achievement.tabletsReward, Notice::Silent);
    _balances.ChangePanaceasCount(achievement.panaceaReward, Notice::Silent);
}

void PlayerDataController::OnRewardedVideoWatched(RewardVideoType videoType) {
    // The tablets of the run were credited as they were collected, so adding their count once more
    // doubles them: 40 collected bring another 40. Video types not named here change no balance.
    if (videoType == RewardVideoType::GameOverDoubleTablets)
        _balances.ChangeTabletsCount(_gameCountersData.CurrentTabletsCount, Notice::Notify);
    else if (videoType == RewardVideoType::StoreRewardedVideo)
        _balances.ChangeTabletsCount(_gameSettings.RewardedVideoAwardTabletsCount, Notice::Silent);
}

void PlayerDataController::OnBuyVehicle(VehicleType vehicleType) {
    if (const VehicleData* vehicle = _gameSettings.FindVehicle(vehicleType))
        _garage.Buy(*vehicle);
    else
        _log.Error("PlayerDataController->OnBuyVehicle. Error: not found type: {}", vehicleType);
}

void PlayerDataController::OnPurchaseSuccessful(InappType inappType) {
    // The reward comes from the configured pack, so a type without one is logged and credits
    // nothing.
    const InappData* pack = _purchaserSettings.FindInapp(inappType);
    if (!pack)
        _log.Error("PlayerDataController->OnPurchaseSuccessful. Error: not found type: {}", inappType);
    else if (IsTabletsPack(inappType))
        _balances.ChangeTabletsCount(pack->RewardCount, Notice::Silent);
    else
        _balances.ChangePanaceasCount(pack->RewardCount, Notice::Silent);
}

void PlayerDataController::OnFlasherBuy(const SignalCoreFlasherBuy& signal) {
    // The price arrives as a positive number and is negated to become a debit. Both balances are
    // announced, tablets first.
    _balances.ChangeTabletsCount(-signal.FlashersPacksPrice, Notice::Notify);
    _balances.ChangeFlashersCount(signal.FlashersPacksAmount);
}

// The record is stored as it grows, and told once, when the run is over.
void PlayerDataController::CheckBestScore() {
    const int score = _gameCountersData.CurrentScore;
    // Only endless runs set records, and equalling the best score is not enough.
    if (_coreStateData.GameType != GameType::Endless || score <= _playerData.BestScore())
        return;
    // Remembers the best score from before the record, and only once. If the best is 100 and the
    // score goes to 101 and then 120, this stays 100 while the stored best follows the score. It
    // has to come before the new score is stored, or the old value is lost.
    if (!_lastBestScore)
        _lastBestScore = _playerData.BestScore();
    _playerData.SetBestScore(score);
}

// The score may still have grown in the frame that ended the run.
void PlayerDataController::AnnounceRecord() {
    CheckBestScore();
    // Taking the value out also empties it, so when several end-of-run signals arrive, only the
    // first after a new record publishes and saves to the cloud. If the run then goes on and beats
    // the best again, that counts as a new record.
    if (const std::optional<int> lastBest = std::exchange(_lastBestScore, std::nullopt)) {
        _signalBus.Publish(SignalCoreBestScore{.BestScore = _playerData.BestScore(), .LastBestScore = *lastBest});
        _cloud.SavePlayerDataToCloud();
    }
}

void PlayerDataController::AddStatus(std::unique_ptr<PlayerStatus> status) {
    // A status that may exist only once is dropped while one with the same id is active; the
    // running one is neither replaced nor extended here. Other statuses may pile up. The list
    // takes ownership of what is added.
    if (!status->IsOnce() || !_statusesData.IsActiveStatus(status->PlayerStatusId()))
        _statusesData.StatusesList.push_back(std::move(status));
}

void PlayerDataController::ClearStatuses() {
    _statusesData.StatusesList.clear();
}

} // namespace game
