#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "screens/BaseUIContext.h"

namespace engine {
class Tweens;
struct Device;
} // namespace engine

namespace game {

class StringExtensions;

/// The patient's card before and after a level run. The card moves on real time, its counters on scaled time.
class PatientTabletUIContext final : public BaseUIContext {
public:
    /// When a counter runs, in seconds.
    struct Timing {
        float Duration = 0;
        float Delay = 0;
    };

    PatientTabletUIContext(engine::Tweens& tweens, const StringExtensions& texts, const engine::Device& device);

    BaseUIContextType ContextType() const override { return BaseUIContextType::PatientTablet; }

    void Init(int attempt, std::string_view name, int age, const engine::Sprite* iconGender,
              std::string_view diagnosisName);

    /// Stops every counter and puts it at zero.
    void ResetCounters();
    // These two count up. Several may be ordered at once, with delays that let them follow one another.
    void ActivateTabletCounter(int startCount, int finishCount, Timing timing);
    void ActivatePanaceaCounter(int startCount, int finishCount, Timing timing);
    // These two show the count at once and then run down to zero.
    void ActivateExtraScoreCounter(int count, Timing timing);
    void ActivateLevelCompleteTabletsCounter(int count, Timing timing);

    /// Puts the card above the screen.
    void ResetTabletPanel();
    /// The card will leave in the direction of this movement, or upwards when there is none.
    void SetDeactivatePosition(engine::Vec2 moveDelta);
    void SetActiveTabletPanel(bool isActive, float duration);

    engine::TextProperty TextAttempt{*this, "TextAttempt"};
    engine::TextProperty TextName{*this, "TextName"};
    engine::TextProperty TextAge{*this, "TextAge"};
    engine::SpriteProperty IconGender{*this, "IconGender"};
    /// Chooses the portrait.
    engine::Property<bool> IsFemale{*this, "IsFemale"};
    engine::TextProperty TextDiagnosis{*this, "TextDiagnosis"};
    engine::SpriteProperty IconDisease{*this, "IconDisease"};
    engine::TextProperty TextInterestingFact{*this, "TextInterestingFact"};

    engine::Property<engine::Vec3> PositionTabletPanel{*this, "PositionTabletPanel"};
    engine::Property<engine::Vec3> ScaleTabletPanel{*this, "ScaleTabletPanel", engine::Vec3(1)};
    engine::Property<float> AlphaBackground{*this, "AlphaBackground"};
    engine::Property<bool> IsShowTextTouchToContinue{*this, "IsShowTextTouchToContinue"};

    /// The run is over, won or lost.
    engine::Property<bool> IsShowComplete{*this, "IsShowComplete"};
    engine::Property<bool> IsShowSuccessComplete{*this, "IsShowSuccessComplete"};
    engine::TextProperty TextTabletsGotCount{*this, "TextTabletsGotCount"};
    engine::TextProperty TextPanaceaGotCount{*this, "TextPanaceaGotCount"};
    engine::TextProperty TextExtraScore{*this, "TextExtraScore"};
    engine::TextProperty TextLevelCompleteTablets{*this, "TextLevelCompleteTablets"};

private:
    void SetAttempt(int attempt);
    void Count(engine::TextProperty& text, const char* sign, int from, int to, Timing timing);
    engine::Vec3 StartPosition() const;

    engine::Tweens& _tweens;
    const StringExtensions& _texts;
    float _screenHeight;
    engine::Vec3 _leavePosition{0};
    engine::Tween _panelSequence;
};

} // namespace game
