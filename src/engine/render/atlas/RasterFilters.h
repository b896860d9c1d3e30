#pragma once

#include "engine/render/SpriteFilter.h"
#include "engine/render/atlas/Raster.h"

namespace engine {

/// The shape of `source` in white, grown by `radius` pixels with round corners.
Raster Dilated(const Raster& source, float radius);

/// `scale` is the raster's pixels per SVG unit.
Raster Filtered(Raster source, SpriteFilter filter, float scale);

} // namespace engine
