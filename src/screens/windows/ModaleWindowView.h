#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// The root of a window, which pops in and out in real time.
class ModaleWindowView : public engine::Component {
public:
    /// Always starts from the far end, even in the middle of the opposite animation.
    void SetActive(bool isActive);

    /// The window has finished opening.
    engine::Event<> Opened;
    /// The window has finished closing, and is gone.
    engine::Event<> Closed;

    void Load(engine::Fields& fields) override;

private:
    /// Covers the window until it has opened and while it closes, so that the second half of a double tap neither
    /// closes it unseen nor buys anything twice.
    engine::SceneObject* _shield = nullptr;
    engine::Tween _sequence;
};

} // namespace game
