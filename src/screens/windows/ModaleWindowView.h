#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// The root of a window, which pops in and out in real time.
class ModaleWindowView : public engine::Component {
public:
    /// Always starts from the far end, even in the middle of the opposite animation.
    void SetActive(bool isActive);

    void Load(engine::Fields& fields) override;

private:
    /// Covers the window while it closes, so that the second half of a double tap buys nothing twice.
    engine::SceneObject* _closingShield = nullptr;
    engine::Tween _sequence;
};

} // namespace game
