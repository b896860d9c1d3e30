#pragma once

#include "engine/render/VisibilityListener.h"

namespace game {

/// Tells the nearest view when the sprite on its object comes into sight and when it leaves it.
class ViewVisibleDetect final : public engine::VisibilityListener {
public:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

} // namespace game
