#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Surface;

namespace engine {

/// Premultiplied colour. It has no initialisers, so that a blank raster is one `memset`.
struct Pixel {
    std::uint8_t R;
    std::uint8_t G;
    std::uint8_t B;
    std::uint8_t A;
};

/// Pixels, in rows from the top, and the part of a picture that they cover.
struct Raster {
    Raster() = default;
    Raster(int width, int height, const Rect& bounds);
    /// Copies and frees `surface`, whose colours are not premultiplied. Null gives an empty raster.
    static Raster Adopt(SDL_Surface* surface, const Rect& bounds);

    bool IsEmpty() const { return Pixels.empty(); }
    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
    /// Where a corner between pixels lies in the picture.
    Vec2 PointAt(int x, int y) const;

    /// With `margin` transparent pixels more on every side.
    Raster Padded(int margin) const;
    /// With its outermost pixels repeated once, so that filtering at the edge reads no neighbour in the atlas.
    Raster Extruded() const;
    /// Without transparent margins, but for one pixel that keeps the edges smooth.
    Raster Trimmed() const;

    int Width = 0;
    int Height = 0;
    Rect Bounds; ///< in the picture's own coordinates, y up
    std::vector<Pixel> Pixels;
};

} // namespace engine
