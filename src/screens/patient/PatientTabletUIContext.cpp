/*
 * Turns patient data and run results into the texts of the patient's card and animates the card
 * and its counters. Init fills in the patient, the Activate methods order counters through Count,
 * and SetActiveTabletPanel moves the card in or out. Counters share this object as their tween id,
 * so ResetCounters can stop them together, while the panel has a sequence of its own. Before the
 * card is sent away, SetDeactivatePosition has to choose where it goes.
 */
#include "screens/patient/PatientTabletUIContext.h"

#include "core/utils/StringExtensions.h"
#include "core/utils/Utils.h"
#include "engine/base/Device.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Ease;
using engine::Vec3;

namespace {

// Distances from the middle of the screen, in screen heights.
constexpr float StartDistance = 1.5f;
constexpr float LeaveDistance = 2;

constexpr float MinMoveDelta = 0.001f;
constexpr float LiftedScale = 0.9f;
/// How long the card changes its size before it moves, as a share of the move.
constexpr float ScaleShare = 0.2f;

} // namespace

PatientTabletUIContext::PatientTabletUIContext(engine::Tweens& tweens, const StringExtensions& texts,
                                               const engine::Device& device)
    : _tweens(tweens), _texts(texts), _screenHeight(device.ScreenSize.y) {
    // Keeps the card off the screen and the background clear until the first activation.
    ResetTabletPanel();
}

void PatientTabletUIContext::Init(int attempt, std::string_view name, int age, const engine::Sprite* iconGender,
                                  std::string_view diagnosisName) {
    SetAttempt(attempt);
    TextName.Set(engine::ToUpper(name));
    TextAge.Set(std::to_string(age));
    IconGender.Set(iconGender);
    TextDiagnosis.Set(engine::ToUpper(diagnosisName));
}

// The first attempt shows a plain caption without a number; from the second on the caption carries
// the attempt's number.
void PatientTabletUIContext::SetAttempt(int attempt) {
    TextAttempt.Set(attempt == 1
                        ? _texts.Localize("TK_PATIENT_NAME")
                        : engine::ToUpper(_texts.Localize("TK_ATTEMPT_NAME") + ' ' + Utils::SweetMoney(attempt)));
}

void PatientTabletUIContext::ResetCounters() {
    // The tweens have to go first, or a counter still running or waiting would write over the
    // zeros.
    _tweens.Kill(this);
    TextTabletsGotCount.Set("+0");
    TextPanaceaGotCount.Set("+0");
    TextExtraScore.Set("0");
    TextLevelCompleteTablets.Set("+0");
}

void PatientTabletUIContext::ActivateTabletCounter(int startCount, int finishCount, Timing timing) {
    Count(TextTabletsGotCount, "+", startCount, finishCount, timing);
}

void PatientTabletUIContext::ActivatePanaceaCounter(int startCount, int finishCount, Timing timing) {
    Count(TextPanaceaGotCount, "+", startCount, finishCount, timing);
}

void PatientTabletUIContext::ActivateExtraScoreCounter(int count, Timing timing) {
    // The countdown waits for its delay, so without this the text would still show its reset value
    // until then.
    TextExtraScore.Set(Utils::SweetMoney(count));
    Count(TextExtraScore, "", count, 0, timing);
}

void PatientTabletUIContext::ActivateLevelCompleteTabletsCounter(int count, Timing timing) {
    TextLevelCompleteTablets.Set(Utils::SweetMoney(count));
    Count(TextLevelCompleteTablets, "+", count, 0, timing);
}

// The callback keeps a reference to the text and the bare sign pointer. Pass a property of this
// object and a string literal, as both are used long after the call returns.
void PatientTabletUIContext::Count(engine::TextProperty& text, const char* sign, int from, int to, Timing timing) {
    _tweens.FromTo(from, to, timing.Duration, [&text, sign](int count) { text.Set(sign + Utils::SweetMoney(count)); })
        .SetDelay(timing.Delay)
        .SetEase(Ease::Linear)
        .SetId(this);
}

Vec3 PatientTabletUIContext::StartPosition() const {
    return {0, StartDistance * _screenHeight, 0};
}

// The scale is left alone: a card that was dismissed is still at 0.9 and grows back to 1 when it
// is next activated.
void PatientTabletUIContext::ResetTabletPanel() {
    PositionTabletPanel.Set(StartPosition());
    AlphaBackground.Set(0);
}

// Tiny movements are sorted out first because a zero vector cannot be normalized. With a screen
// height of 1000, a movement of (3, 4) has the direction (0.6, 0.8) and gives the target (1200,
// 1600); only the direction counts, not the speed.
void PatientTabletUIContext::SetDeactivatePosition(engine::Vec2 moveDelta) {
    _leavePosition = glm::length(moveDelta) < MinMoveDelta
                         ? StartPosition()
                         : Vec3(glm::normalize(moveDelta) * LeaveDistance * _screenHeight, 0);
}

// The card is resized first, then moves while the background fades. A duration of 0.4 gives 0.08 s
// of scaling and 0.4 s of movement, 0.48 s in all. For leaving, the target must have been set
// beforehand, since it starts out as the middle of the screen.
void PatientTabletUIContext::SetActiveTabletPanel(bool isActive, float duration) {
    _panelSequence.Replace(_tweens.Sequence())
        .Append(
            _tweens.To(ScaleTabletPanel, Vec3(isActive ? 1 : LiftedScale), ScaleShare * duration).SetEase(Ease::Linear))
        .Append(_tweens.To(PositionTabletPanel, isActive ? Vec3(0) : _leavePosition, duration).SetEase(Ease::Linear))
        .Join(_tweens.To(AlphaBackground, isActive ? 1 : 0, duration).SetEase(Ease::Linear))
        .SetUnscaled();
}

} // namespace game
