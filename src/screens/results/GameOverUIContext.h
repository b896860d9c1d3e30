/*
 * Declares the values shown after an endless run and the two commands available there. The
 * commands only publish signals and change none of the properties, so the values and the state of
 * the video offer have to be set from outside.
 */
#pragma once

#include "screens/BaseUIContext.h"

namespace engine {
class SignalBus;
}

namespace game {

/// The results of an endless run.
class GameOverUIContext final : public BaseUIContext {
public:
    // The bus is kept by reference and must outlive the screen.
    explicit GameOverUIContext(engine::SignalBus& signalBus);

    BaseUIContextType ContextType() const override { return BaseUIContextType::GameOverContext; }

    void OnClickContinue();
    void OnClickRewardedVideo();

    engine::TextProperty TextScoreCount{*this, "TextScoreCount"};
    engine::TextProperty TextBestScore{*this, "TextBestScore"};
    engine::Property<bool> IsShowNewRecord{*this, "IsShowNewRecord"};
    engine::TextProperty TextDistanceCount{*this, "TextDistanceCount"};
    engine::TextProperty TextExtraScoreCount{*this, "TextExtraScoreCount"};
    engine::TextProperty TextSpinsCount{*this, "TextSpinsCount"};
    engine::TextProperty TextLongAirCount{*this, "TextLongAirCount"};
    engine::TextProperty TextTabletsCount{*this, "TextTabletsCount"};

    // The offer to double the run's tablets for a video.
    engine::Property<bool> IsShowRewardedVideo{*this, "IsShowRewardedVideo"};
    // Separate from the visibility, so the offer can stay on the screen while it cannot be
    // clicked.
    engine::Property<bool> IsRewardedVideoInteractable{*this, "IsRewardedVideoInteractable"};
    engine::TextProperty TextRewardedVideoTabletsCount{*this, "TextRewardedVideoTabletsCount"};

private:
    engine::SignalBus& _signalBus;
};

} // namespace game
