#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AlertButton { Negative, Neutral, Positive };

/// Texts in the player's language. A button without a caption is left out.
struct Alert {
    std::string Title;
    std::string Message;
    std::string Negative;
    std::string Neutral;
    std::string Positive;
    /// The positive button gives something up (the game, the account): it is drawn as a danger and the negative one
    /// as the safe choice that stands out.
    bool IsDestructive = false;
};

/// The platform's own dialogs, shown over the game.
class AlertDialogs {
public:
    virtual ~AlertDialogs() = default;

    /// Calls back in a later frame, or never when the dialog is closed without one of its buttons.
    virtual void Show(const Alert& alert, std::function<void(AlertButton)> onAnswer) = 0;
};

} // namespace platform
