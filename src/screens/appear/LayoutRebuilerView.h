#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Rebuilds the layout below its element, inactive parts included, two frames after each time it is enabled.
class LayoutRebuilerView final : public engine::Component {
public:
    void OnEnable() override;
};

} // namespace game
