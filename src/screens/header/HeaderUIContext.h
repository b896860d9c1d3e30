#pragma once

#include "engine/base/Math.h"
#include "screens/BaseUIContext.h"
#include "screens/header/HeaderNotice.h"

namespace engine {
class Log;
class SignalBus;
} // namespace engine

namespace game {

class AsyncProcessor;
class LogsLogger;
struct CoreStateData;

/// The strip at the top that stays over every screen: the bar with the balances and buttons, the score panel and two
/// notices. Each slides between its place, at position zero, and one out of sight. Times are in seconds.
class HeaderUIContext final : public BaseUIContext {
public:
    HeaderUIContext(engine::SignalBus& signalBus, AsyncProcessor& asyncProcessor, const CoreStateData& coreStateData,
                    engine::Tweens& tweens, engine::Log& log, LogsLogger& logger);

    BaseUIContextType ContextType() const override { return BaseUIContextType::Header; }

    // The bar's buttons do nothing while a run is under way, since it would go on beneath any window.
    void OnClickBack();
    void OnClickTabletsShop();
    void OnClickPabaceasShop();
    void OnClickProfile();
    void OnClickSettings();
    void OnClickAchievements();
    void OnClickFlasherBuy();
    void OnClickLeaderboards();
    /// Pauses a run that is playing and opens the achievements a frame later.
    void OnClickAchievementAwardPanel();

    void SetTabletsCount(int count, bool isPulseAnimation = false);
    void SetPanaceasCount(int count, bool isPulseAnimation = false);
    void SetFlashersCount(int count);
    void SetLevel(int level);
    void SetBestScore(int score);
    void SetCurrentScore(int score);
    void SetLevelProgressText(int current, int final);
    /// Gives the move of the pathogen bar, which is empty when `isInstant`.
    engine::Tween SetCurrentDistanceSliderValue(float value, bool isInstant);

    // These slide in real time, so also while the game is paused.
    void SetActiveGenericTab(bool isActive, float animationDuration);
    void SetActiveScorePanel(bool isActive, float delay, bool isImmediate = false);

    void SetActiveBackButton(bool isActive, bool isInstant);
    void SetActiveScoreText(bool isActive);
    void SetActiveResultText(bool isActive);

    // A reward of 0 is left out.
    void InitMissionPanel(const engine::Sprite* icon, std::string title, int tabletsRewardCount,
                          int panaceaRewardCount);
    engine::Tween ShowMissionPanel();
    void HideMissionPanel() { _missionNotice.Hide(); }
    engine::Tween ActivateAchievementAwardPanel(const engine::Sprite* icon, std::string title, int tabletsRewardCount,
                                                int panaceaRewardCount);
    void HideAchievementAwardPanel() { _awardNotice.Hide(); }

    // The bar.
    engine::Property<engine::Vec3> PositionGenericTab{*this, "PositionGenericTab"};
    /// A run is under way: the bar, which may still be sliding away, lets touches through to the road.
    engine::Property<bool> IsRunUnderWay{*this, "IsRunUnderWay"};
    /// The bar slides in, and takes no touches until it is in place: the second tap of a double tap on the button that
    /// brought it lands on nothing.
    engine::Property<bool> IsArriving{*this, "IsArriving"};
    engine::Property<engine::Vec3> BackButtonPosition{*this, "BackButtonPosition"};
    engine::TextProperty TextTabletsCount{*this, "TextTabletsCount"};
    engine::Property<engine::Vec3> TabletsCountTextScale{*this, "TabletsCountTextScale", engine::Vec3(1)};
    engine::TextProperty TextPanaceasCount{*this, "TextPanaceasCount"};
    engine::Property<engine::Vec3> ScalePanelPanaceasTab{*this, "ScalePanelPanaceasTab", engine::Vec3(1)};
    engine::TextProperty TextFlashersCount{*this, "TextFlashersCount"};
    engine::Property<bool> IsShowLowFlashersCount{*this, "IsShowLowFlashersCount"};
    engine::TextProperty TextBestScore{*this, "TextBestScore"};
    engine::Property<float> ResultTextAlpha{*this, "ResultTextAlpha"};
    engine::Property<bool> IsShowButtonLeaderboards{*this, "IsShowButtonLeaderboards"};
    engine::Property<bool> IsShowAchievements{*this, "IsShowAchievements"};
    engine::Property<bool> IsShowLabelAwardAchievement{*this, "IsShowLabelAwardAchievement"};

    // The score panel.
    engine::Property<engine::Vec3> ScorePanelPosition{*this, "ScorePanelPosition"};
    engine::TextProperty CurrentScoreText{*this, "CurrentScoreText"};
    engine::Property<float> CurrentScoreAlpha{*this, "CurrentScoreAlpha"};
    engine::Property<bool> IsShowLevelScorePanel{*this, "IsShowLevelScorePanel"};
    engine::TextProperty TextCurrentLevel{*this, "TextCurrentLevel"};
    engine::TextProperty TextLevelProgress{*this, "TextLevelProgress"};
    engine::Property<float> ValueLevelProgressSlider{*this, "ValueLevelProgressSlider"};
    engine::Property<engine::Color> ColorLevelProgressSlider{*this, "ColorLevelProgressSlider"};

    // The mission notice.
    engine::Property<bool> IsShowMissionPanel{*this, "IsShowMissionPanel"};
    engine::Property<engine::Vec3> PositionMissionPanel{*this, "PositionMissionPanel"};
    engine::SpriteProperty SpriteMissionIcon{*this, "SpriteMissionIcon"};
    engine::TextProperty TextMissionDesc{*this, "TextMissionDesc"};
    engine::TextProperty TextTabletsRewardCount{*this, "TextTabletsRewardCount"};
    engine::TextProperty TextPanaceaRewardCount{*this, "TextPanaceaRewardCount"};

    // The achievement notice.
    engine::Property<bool> IsShowAchievementAwardPanel{*this, "IsShowAchievementAwardPanel"};
    engine::Property<engine::Vec3> PositionAchievementAwardPanel{*this, "PositionAchievementAwardPanel"};
    engine::SpriteProperty SpriteAchievementAwardIcon{*this, "SpriteAchievementAwardIcon"};
    engine::TextProperty TextAchievementAwardName{*this, "TextAchievementAwardName"};
    engine::TextProperty TextAchievementTabletsRewardCount{*this, "TextAchievementTabletsRewardCount"};
    engine::TextProperty TextAchievementPanaceaRewardCount{*this, "TextAchievementPanaceaRewardCount"};

private:
    template <class Signal>
    void Request(std::string_view command, const Signal& signal);
    void Pulse(engine::Property<engine::Vec3>& scale, const char* tweenId);

    engine::SignalBus& _signalBus;
    AsyncProcessor& _asyncProcessor;
    const CoreStateData& _coreStateData;
    engine::Tweens& _tweens;
    engine::Log& _log;
    LogsLogger& _logger;
    HeaderNotice _missionNotice;
    HeaderNotice _awardNotice;
    engine::Tween _genericTabMove;
    engine::Tween _scorePanelMove;
    engine::Tween _backButtonMove;
    engine::Tween _scoreTextFade;
    engine::Tween _resultTextFade;
};

} // namespace game
