/*
 * Backs the header that stays over the screens: it formats numbers into text properties, slides
 * and fades the panels, and turns button presses into signals. Most buttons go through `Request`,
 * which drops presses during a run. Each moving part keeps its own tween handle or id, so that a
 * new move replaces the old one and doesn't compete with it. The mission and award panels leave
 * their motion to a `HeaderNotice`, whose callback lowers the matching show flag once the panel is
 * gone.
 */
#include "screens/header/HeaderUIContext.h"

#include "core/signals/InputSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/PlayServicesSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/LogsLogger.h"
#include "core/utils/Utils.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

using engine::Vec3;

const Vec3 InPlace{0};
const Vec3 AboveScreen{0, 200, 0};
const Vec3 BesideScreen{150, 0, 0};

constexpr float PulseStrength = 0.2f;
constexpr float PulseSeconds = 0.2f;
constexpr float ProgressSeconds = 0.3f;
constexpr float ScorePanelSeconds = 0.4f;
constexpr float BackButtonSeconds = 0.2f;
constexpr float BackButtonDelay = 0.05f;
constexpr float FadeSeconds = 0.4f;

std::string RewardText(int count) {
    return count == 0 ? "" : Utils::SweetMoney(count);
}

} // namespace

// The two notices put their own panels out of sight when they are constructed, so the body places
// only the generic tab and the score panel.
HeaderUIContext::HeaderUIContext(engine::SignalBus& signalBus, AsyncProcessor& asyncProcessor,
                                 const CoreStateData& coreStateData, engine::Tweens& tweens, engine::Log& log,
                                 LogsLogger& logger)
    : _signalBus(signalBus),
      _asyncProcessor(asyncProcessor),
      _coreStateData(coreStateData),
      _tweens(tweens),
      _log(log),
      _logger(logger),
      _missionNotice(tweens, PositionMissionPanel, [this] { IsShowMissionPanel.Set(false); }),
      _awardNotice(tweens, PositionAchievementAwardPanel, [this] { IsShowAchievementAwardPanel.Set(false); }) {
    PositionGenericTab.Set(AboveScreen);
    ScorePanelPosition.Set(AboveScreen);
    // Commands are registered under text names, so renaming a method doesn't rename its command;
    // the two have to be kept in step by hand.
    AddCommand("OnClickBack", &HeaderUIContext::OnClickBack);
    AddCommand("OnClickTabletsShop", &HeaderUIContext::OnClickTabletsShop);
    AddCommand("OnClickPabaceasShop", &HeaderUIContext::OnClickPabaceasShop);
    AddCommand("OnClickProfile", &HeaderUIContext::OnClickProfile);
    AddCommand("OnClickSettings", &HeaderUIContext::OnClickSettings);
    AddCommand("OnClickAchievements", &HeaderUIContext::OnClickAchievements);
    AddCommand("OnClickFlasherBuy", &HeaderUIContext::OnClickFlasherBuy);
    AddCommand("OnClickLeaderboards", &HeaderUIContext::OnClickLeaderboards);
    AddCommand("OnClickAchievementAwardPanel", &HeaderUIContext::OnClickAchievementAwardPanel);
}

// Ignores the press while a run is under way; otherwise it logs the command and then publishes the
// signal.
template <class Signal>
void HeaderUIContext::Request(std::string_view command, const Signal& signal) {
    if (IsRunUnderWay.Get())
        return;
    _log.Info("HeaderUIContext->{}", command);
    _signalBus.Publish(signal);
}

void HeaderUIContext::OnClickBack() {
    Request("nClickBack", SignalCoreBackEvent{.BackEventType = BackEventType::MainMenuBack});
}

void HeaderUIContext::OnClickTabletsShop() {
    Request("OnClickTabletsShop", SignalMenuClickStoreTablets{});
}

void HeaderUIContext::OnClickPabaceasShop() {
    Request("OnClickPabaceasShop", SignalMenuClickStorePanaceas{});
}

void HeaderUIContext::OnClickProfile() {
    Request("OnClickProfile", SignalMenuClickProfile{});
}

void HeaderUIContext::OnClickSettings() {
    Request("OnClickSettings", SignalMenuClickSettings{});
}

void HeaderUIContext::OnClickAchievements() {
    Request("OnClickAchievements", SignalMenuClickAchievements{});
}

void HeaderUIContext::OnClickFlasherBuy() {
    Request("OnClickFlasherBuy", SignalMenuClickFlasherBuyMenu{});
}

// Repeats the guard of `Request` because it logs through `_logger` and not `_log`.
void HeaderUIContext::OnClickLeaderboards() {
    if (IsRunUnderWay.Get())
        return;
    _logger.Log(*this, "OnClickLeaderboards");
    _signalBus.Publish<SignalMenuClickShowLeaderboards>();
}

// Has no guard against a run, unlike the other buttons. In the play state it first asks to go
// back, and the achievements are requested from a routine that waits for a frame, so the two
// signals aren't published together.
void HeaderUIContext::OnClickAchievementAwardPanel() {
    _log.Info("HeaderUIContext->OnClickAchievementAwardPanel");
    if (_coreStateData.StateType == CoreStateType::Play)
        _signalBus.Publish<SignalCoreBackEvent>();
    _asyncProcessor.StartRoutine(Utils::WaitForFrame([this] { _signalBus.Publish<SignalMenuClickAchievements>(); }));
}

void HeaderUIContext::SetTabletsCount(int count, bool isPulseAnimation) {
    TextTabletsCount.Set(Utils::SweetMoney(count));
    if (isPulseAnimation)
        Pulse(TabletsCountTextScale, "tablets.count.punch.tween.id");
}

void HeaderUIContext::SetPanaceasCount(int count, bool isPulseAnimation) {
    TextPanaceasCount.Set(Utils::SweetMoney(count));
    if (isPulseAnimation)
        Pulse(ScalePanelPanaceasTab, "panaceas.count.punch.tween.id");
}

// Killing the previous punch sets the scale back to 1, so quick repeats start from the normal size
// and don't build on a half-finished swing. Each counter has its own id, so one doesn't cut the
// other short.
void HeaderUIContext::Pulse(engine::Property<Vec3>& scale, const char* tweenId) {
    _tweens.Kill(tweenId);
    _tweens.Punch(engine::ValueOf(scale), Vec3(PulseStrength), PulseSeconds, {2, 1}).SetId(tweenId).OnKill([&scale] {
        scale.Set(Vec3(1));
    });
}

void HeaderUIContext::SetFlashersCount(int count) {
    TextFlashersCount.Set(Utils::SweetMoney(count));
}

void HeaderUIContext::SetLevel(int level) {
    TextCurrentLevel.Set(Utils::SweetMoney(level));
}

void HeaderUIContext::SetBestScore(int score) {
    TextBestScore.Set(Utils::SweetMoney(score));
}

void HeaderUIContext::SetCurrentScore(int score) {
    CurrentScoreText.Set(Utils::SweetMoney(score));
}

// The third of seven pathogens gives "3/7".
void HeaderUIContext::SetLevelProgressText(int current, int final) {
    TextLevelProgress.Set(fmt::format("{}/{}", current, final));
}

// The instant form returns an empty tween, so a caller that needs to know about the arrival must
// ask for the animated one. No earlier move is stopped here: the caller keeps the returned tween
// and kills it, as `HeaderProgressBar` does.
engine::Tween HeaderUIContext::SetCurrentDistanceSliderValue(float value, bool isInstant) {
    if (!isInstant)
        return _tweens.To(ValueLevelProgressSlider, value, ProgressSeconds).SetEase(engine::Ease::Linear);
    ValueLevelProgressSlider.Set(value);
    return {};
}

void HeaderUIContext::SetActiveGenericTab(bool isActive, float animationDuration) {
    _genericTabMove.Replace(_tweens.To(PositionGenericTab, isActive ? InPlace : AboveScreen, animationDuration))
        .SetUnscaled()
        .OnKill([this] { IsArriving.Set(false); });
    // Set after the replacement, because ending the previous move clears the flag through its own
    // `OnKill`. A move of zero duration never counts as arriving.
    IsArriving.Set(isActive && animationDuration > 0);
}

// The immediate form is still a tween, of zero length and without the delay, so it also replaces a
// slide that is waiting or running.
void HeaderUIContext::SetActiveScorePanel(bool isActive, float delay, bool isImmediate) {
    const Vec3 target = isActive ? InPlace : AboveScreen;
    _scorePanelMove.Replace(_tweens.To(ScorePanelPosition, target, isImmediate ? 0 : ScorePanelSeconds))
        .SetDelay(isImmediate ? 0 : delay)
        .SetUnscaled();
}

void HeaderUIContext::SetActiveBackButton(bool isActive, bool isInstant) {
    const Vec3 target = isActive ? InPlace : BesideScreen;
    // Also needed for the instant case: a move still running would overwrite the position set
    // below.
    _backButtonMove.Kill();
    if (isInstant)
        BackButtonPosition.Set(target);
    else
        _backButtonMove = _tweens.To(BackButtonPosition, target, BackButtonSeconds).SetDelay(BackButtonDelay);
}

// Starts from the current alpha, so reversing a fade halfway causes no jump. Unlike the panel's
// slide, it isn't set to unscaled time.
void HeaderUIContext::SetActiveScoreText(bool isActive) {
    _scoreTextFade.Replace(_tweens.To(CurrentScoreAlpha, isActive ? 1.0f : 0.0f, FadeSeconds));
}

void HeaderUIContext::SetActiveResultText(bool isActive) {
    _resultTextFade.Replace(_tweens.To(ResultTextAlpha, isActive ? 1.0f : 0.0f, FadeSeconds));
}

// Only fills in the panel; `ShowMissionPanel` brings it down, so this has to come first.
void HeaderUIContext::InitMissionPanel(const engine::Sprite* icon, std::string title, int tabletsRewardCount,
                                       int panaceaRewardCount) {
    SpriteMissionIcon.Set(icon);
    TextMissionDesc.Set(std::move(title));
    TextTabletsRewardCount.Set(RewardText(tabletsRewardCount));
    TextPanaceaRewardCount.Set(RewardText(panaceaRewardCount));
}

// The flag goes up before the slide starts, and the notice's callback takes it down after the
// panel has left.
engine::Tween HeaderUIContext::ShowMissionPanel() {
    IsShowMissionPanel.Set(true);
    return _missionNotice.Show();
}

engine::Tween HeaderUIContext::ActivateAchievementAwardPanel(const engine::Sprite* icon, std::string title,
                                                             int tabletsRewardCount, int panaceaRewardCount) {
    SpriteAchievementAwardIcon.Set(icon);
    TextAchievementAwardName.Set(std::move(title));
    TextAchievementTabletsRewardCount.Set(RewardText(tabletsRewardCount));
    TextAchievementPanaceaRewardCount.Set(RewardText(panaceaRewardCount));
    // Raised only when the contents are complete. `HeaderAwards` hears this change too, but acts
    // only when the flag falls, and until then it holds back the next award.
    IsShowAchievementAwardPanel.Set(true);
    return _awardNotice.Show();
}

} // namespace game
