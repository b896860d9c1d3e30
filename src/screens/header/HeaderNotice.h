#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/binding/Property.h"
#include "engine/tween/Tween.h"

namespace engine {
class Tweens;
}

namespace game {

/// Moves a panel of the header down from above the screen, and back after a few seconds of real time.
class HeaderNotice final {
public:
    /// Puts the panel out of sight. `onHidden` is called each time it has left again.
    HeaderNotice(engine::Tweens& tweens, engine::Property<engine::Vec3>& position, std::function<void()> onHidden = {});

    /// Starts over when it is showing already.
    engine::Tween Show();
    void Hide();

private:
    engine::Tweens& _tweens;
    engine::Property<engine::Vec3>& _position;
    std::function<void()> _onHidden;
    engine::Tween _move;
};

} // namespace game
