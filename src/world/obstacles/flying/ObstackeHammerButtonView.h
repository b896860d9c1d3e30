#pragma once

#include "world/View.h"

namespace game {

class ObstacleHammerView;

/// The button of the hammer above it: whatever bumps into it disarms the hammer.
class ObstackeHammerButtonView final : public View {
public:
    void Start() override;
    void OnRendererCollisionEnter(ViewCollisionDetect&, const engine::Collision&, View&) override;

private:
    ObstacleHammerView* _hammerView = nullptr;
};

} // namespace game
