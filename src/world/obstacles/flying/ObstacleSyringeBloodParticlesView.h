#pragma once

#include "engine/base/Event.h"
#include "world/View.h"

namespace game {

/// Reports where the particles of its object splash onto something, so that the vehicle can be stained there.
class ObstacleSyringeBloodParticlesView final : public View {
public:
    void Construct(engine::Container& container) override;

private:
    engine::Connection _onCollided;
};

} // namespace game
