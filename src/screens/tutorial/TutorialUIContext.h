#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "screens/BaseUIContext.h"

namespace engine {
class Tweens;
}

namespace game {

/// The overlay with the tutorial's doctor and hints. It moves in real time, since the game stands still meanwhile.
class TutorialUIContext final : public BaseUIContext {
public:
    explicit TutorialUIContext(engine::Tweens& tweens) : _tweens(tweens) {}

    BaseUIContextType ContextType() const override { return BaseUIContextType::Tutorial; }

    /// Brings the doctor in, with or without dimming the game, and then shows the text.
    void ActivateTutorialDoctor(const std::string& text, bool isActivateDefaultFade);
    /// Puts the text into the speech box and opens it.
    void ShowTutorialDoctorText(const std::string& text);
    /// Closes the speech box. A completion step given to the result replaces the one that hides the text.
    engine::Tween HideTutorialDoctorText(float durationRate);
    /// Closes the speech box and takes the doctor out.
    engine::Tween DisableTutorialDoctor(float durationRate);
    void SetActiveHpDisplayAttention(bool isActive);

    engine::Property<bool> IsShowTutorialDoctor{*this, "IsShowTutorialDoctor"};
    engine::Property<bool> IsShowTutorialDoctorText{*this, "IsShowTutorialDoctorText"};
    engine::Property<bool> IsShowEndlessModeInfoText{*this, "IsShowEndlessModeInfoText"};
    engine::Property<bool> IsShowTutorialDragOrHoldRoad{*this, "IsShowTutorialDragOrHoldRoad"};
    engine::Property<engine::Vec3> ScaleTutorialDoctorTextBox{*this, "ScaleTutorialDoctorTextBox"};
    engine::Property<engine::Vec3> ScaleTutorialDoctorImage{*this, "ScaleTutorialDoctorImage"};
    engine::TextProperty TextTutorialDoctor{*this, "TextTutorialDoctor"};
    engine::Property<float> AlphaTutorialDoctorFade{*this, "AlphaTutorialDoctorFade"};
    engine::Property<float> AlphaHpDisplayFade{*this, "AlphaHpDisplayFade"};

    // What the doctor came for, which picks his face and the gesture shown beside him.
    engine::Property<bool> IsDoctorHappy{*this, "IsDoctorHappy"};
    engine::Property<bool> IsDoctorWorried{*this, "IsDoctorWorried"};
    engine::Property<bool> IsShowDoubleTap{*this, "IsShowDoubleTap"};
    /// The speech box then stays clear of the menu's buttons.
    engine::Property<bool> IsOverMenu{*this, "IsOverMenu"};

private:
    engine::Tween CloseTextBox(float durationRate);

    engine::Tweens& _tweens;
    engine::Tween _tutorialDoctorActivateSequence;
    engine::Tween _tutorialDoctorTextSequence;
    engine::Tween _hpDisplayAttentionSequence;
};

} // namespace game
