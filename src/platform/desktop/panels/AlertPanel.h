#pragma once

#include <optional>

#include "platform/AlertDialogs.h"
#include "platform/desktop/panels/Panel.h"

namespace platform {

class Replies;

/// A picture, a message and up to three buttons.
class AlertPanel final : public Panel {
public:
    /// Gets no button when the panel was dismissed.
    using AnswerCallback = std::function<void(std::optional<AlertButton>)>;

    explicit AlertPanel(Replies& replies);

    /// Dismisses the alert that shows, if any. Every alert is answered exactly once, in the frame after it closes.
    void Show(const Alert& alert, const engine::Sprite* picture, AnswerCallback onAnswer = {});
    void Dismiss() override { Answer(std::nullopt); }

private:
    void OnClickNegative() { Answer(AlertButton::Negative); }
    void OnClickNeutral() { Answer(AlertButton::Neutral); }
    void OnClickPositive() { Answer(AlertButton::Positive); }
    void Answer(std::optional<AlertButton> button);

    Replies& _replies;
    AnswerCallback _onAnswer;
    engine::SpriteProperty _picture{*this, "Picture"};
    engine::TextProperty _title{*this, "TextTitle"};
    engine::TextProperty _message{*this, "TextMessage"};
    engine::TextProperty _negative{*this, "TextNegative"};
    engine::TextProperty _neutral{*this, "TextNeutral"};
    engine::TextProperty _positive{*this, "TextPositive"};
    engine::Property<bool> _isDestructive{*this, "IsDestructive"};
};

} // namespace platform
