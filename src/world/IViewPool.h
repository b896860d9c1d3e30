#pragma once

#include "engine/base/Math.h"

namespace game {

class View;

/// A pool of world views, whatever their class.
class IViewPool {
public:
    /// Switches a view on at a place in the world.
    virtual View& SpawnView(engine::Vec3 position) = 0;
    virtual void DespawnView(View& view) = 0;
    /// Makes views until it holds `count`, so that none has to be made in play.
    virtual void ReserveViews(int count) = 0;

protected:
    ~IViewPool() = default;
};

} // namespace game
