#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps its object alive when another scene is loaded. A newcomer of the same name gives way to the one that is kept.
class DontDestroy final : public engine::Component {
public:
    void Awake() override;
};

} // namespace game
