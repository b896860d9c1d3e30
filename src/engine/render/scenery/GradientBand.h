#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Ramp.h"

namespace engine {

/// A vertical gradient across the whole width of the view, such as the haze at the horizon.
class GradientBand final : public Drawable {
public:
    void Draw(Painter& painter) override;
    void Load(Fields& fields) override;

private:
    Gradient _stops; ///< by local height
};

} // namespace engine
