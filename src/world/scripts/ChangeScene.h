#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// Lets a scene object load another scene.
class ChangeScene final : public engine::Component {
public:
    /// Takes effect once this frame is over.
    void GoToScene(std::string name);
};

} // namespace game
