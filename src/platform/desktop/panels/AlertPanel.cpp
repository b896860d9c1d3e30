/*
 * Shows one alert at a time and delivers its answer through Replies. The button commands and
 * Dismiss all end in Answer, which hides the panel.
 */
#include "platform/desktop/panels/AlertPanel.h"

#include <utility>

#include "platform/desktop/Replies.h"

namespace platform {

AlertPanel::AlertPanel(Replies& replies) : _replies(replies) {
    AddCommand("OnClickNegative", &AlertPanel::OnClickNegative);
    AddCommand("OnClickNeutral", &AlertPanel::OnClickNeutral);
    AddCommand("OnClickPositive", &AlertPanel::OnClickPositive);
}

void AlertPanel::Show(const Alert& alert, const engine::Sprite* picture, AnswerCallback onAnswer) {
    // Has to precede the new callback: it answers the previous alert with no button, and would
    // otherwise answer the new one.
    Dismiss();
    _onAnswer = std::move(onAnswer);
    _picture.Set(picture);
    _title.Set(alert.Title);
    _message.Set(alert.Message);
    _negative.Set(alert.Negative);
    _neutral.Set(alert.Neutral);
    _positive.Set(alert.Positive);
    _isDestructive.Set(alert.IsDestructive);
    IsShow.Set(true);
}

void AlertPanel::Answer(std::optional<AlertButton> button) {
    IsShow.Set(false);
    // The exchange empties the callback, so a second click before the next alert finds nothing to
    // answer.
    if (_onAnswer)
        _replies.Post(std::bind_front(std::exchange(_onAnswer, {}), button));
}

} // namespace platform
