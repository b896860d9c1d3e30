#include "screens/tutorial/TutorialUIContext.h"

#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr engine::Vec3 Hidden{0};
constexpr engine::Vec3 Collapsed{1, 0, 1};
constexpr engine::Vec3 FullSize{1};

// Seconds; those of closing and leaving are multiplied by the duration rate.
constexpr float AppearDuration = 0.4f;
constexpr float PauseBeforeText = 0.3f;
constexpr float CloseDuration = 0.5f;
constexpr float PauseBeforeLeaving = 0.1f;
constexpr float LeaveDuration = 0.5f;
// Seconds at any rate.
constexpr float PauseAfterText = 0.2f;
constexpr float AttentionDuration = 1;

} // namespace

void TutorialUIContext::ActivateTutorialDoctor(const std::string& text, bool isActivateDefaultFade) {
    ScaleTutorialDoctorImage.Set(Hidden);
    ScaleTutorialDoctorTextBox.Set(Collapsed);
    // An exit still under way would take the doctor out again, and may leave the game dimmed.
    _tutorialDoctorActivateSequence.Replace(_tweens.Sequence())
        .SetUnscaled()
        .Append(_tweens.To(ScaleTutorialDoctorImage, FullSize, AppearDuration))
        .Join(_tweens.To(AlphaTutorialDoctorFade, isActivateDefaultFade ? 1.0f : 0.0f, AppearDuration))
        .AppendInterval(PauseBeforeText)
        .AppendCallback([this, text] { ShowTutorialDoctorText(text); });
}

void TutorialUIContext::ShowTutorialDoctorText(const std::string& text) {
    TextTutorialDoctor.Set(text);
    // Off and on, so that the text makes its entrance again.
    IsShowTutorialDoctorText.Set(false);
    IsShowTutorialDoctorText.Set(true);
    _tutorialDoctorTextSequence.Replace(_tweens.To(ScaleTutorialDoctorTextBox, FullSize, AppearDuration)).SetUnscaled();
}

engine::Tween TutorialUIContext::HideTutorialDoctorText(float durationRate) {
    return _tutorialDoctorTextSequence.Replace(CloseTextBox(durationRate)).SetUnscaled();
}

engine::Tween TutorialUIContext::DisableTutorialDoctor(float durationRate) {
    _tutorialDoctorTextSequence.Kill();
    return _tutorialDoctorActivateSequence.Replace(_tweens.Sequence())
        .SetUnscaled()
        .Append(CloseTextBox(durationRate))
        .AppendInterval(durationRate * PauseBeforeLeaving)
        .Append(_tweens.To(ScaleTutorialDoctorImage, Hidden, durationRate * LeaveDuration))
        .Join(_tweens.To(AlphaTutorialDoctorFade, 0.0f, durationRate * LeaveDuration));
}

void TutorialUIContext::SetActiveHpDisplayAttention(bool isActive) {
    _hpDisplayAttentionSequence.Replace(_tweens.To(AlphaHpDisplayFade, isActive ? 1.0f : 0.0f, AttentionDuration))
        .SetUnscaled();
}

engine::Tween TutorialUIContext::CloseTextBox(float durationRate) {
    return _tweens.Sequence()
        .Append(_tweens.To(ScaleTutorialDoctorTextBox, Collapsed, durationRate * CloseDuration)
                    .SetEase(engine::Ease::Linear))
        .AppendInterval(PauseAfterText)
        .OnComplete([this] { IsShowTutorialDoctorText.Set(false); });
}

} // namespace game
