#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct Raster;

/// A vertical cut through a picture's visible part.
struct HullCut {
    float X;
    float Bottom;
    float Top;
};

/// A sprite or glyph as it lies in the atlas. A sprite's own coordinates run from 0 to 1, a glyph's are pixels from
/// its pen; y is up in both.
struct AtlasImage {
    Vec2 UvAt(Vec2 point) const { return UvOrigin + point * UvScale; }

    Rect Bounds;
    /// Left to right. Only what lies between the cuts is drawn, since overdraw is the whole cost of a frame.
    /// Empty for a blank picture.
    std::vector<HullCut> Hull;
    Vec2 UvOrigin{};
    Vec2 UvScale{};
    int ShelfTop = 0;
};

std::vector<HullCut> TraceHull(const Raster& raster);

} // namespace engine
