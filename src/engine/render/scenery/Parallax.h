#pragma once

#include "engine/base/Math.h"

namespace engine {

class Component;
class Fields;
class Painter;

/// Makes a layer of the scenery look far away by carrying it along with the view.
class Parallax final {
public:
    void Load(Fields& fields);
    /// Gives the painter the layer's space and returns it: that of `owner`, shifted for the view and the drift.
    Mat4 Apply(Painter& painter, const Component& owner) const;

private:
    Vec2 _factor{1};  ///< how much of the view's movement the layer shows: 0 stays on the screen, 1 in the world
    float _drift = 0; ///< units per second to the right
};

} // namespace engine
