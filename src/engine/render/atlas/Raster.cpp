/*
 * Turns SDL surfaces into premultiplied RGBA pixels, and cuts or widens rasters without moving the
 * picture. Each new region takes its bounds from `PointAt` of its source, so the bounds gain or
 * lose just what the pixels do. Rows run down while the bounds run up, and `PointAt` is where the
 * two meet.
 */
#include "engine/render/atlas/Raster.h"

#include <SDL_surface.h>

#include <algorithm>

namespace engine {
namespace {

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest value: a channel of 200 at alpha 128 gives 25727 / 255 =
    // 100. At alpha 255 a channel stays as it is.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.A + 127) / 255); };
    return {scale(pixel.R), scale(pixel.G), scale(pixel.B), pixel.A};
}

/// A blank raster over the given pixels of `source`, which may reach beyond it.
Raster Region(const Raster& source, int left, int top, int right, int bottom) {
    return {right - left, bottom - top, Rect::FromCorners(source.PointAt(left, bottom), source.PointAt(right, top))};
}

} // namespace

Raster::Raster(int width, int height, const Rect& bounds)
    : Width(width), Height(height), Bounds(bounds), Pixels(static_cast<std::size_t>(width * height)) {}

Raster Raster::Adopt(SDL_Surface* surface, const Rect& bounds) {
    if (surface == nullptr)
        return {};
    Raster raster(surface->w, surface->h, bounds);
    // RGBA32 names the order of the bytes in memory on any platform, which is the order of the
    // fields of `Pixel`. The rows of `Pixels` have no padding, unlike those of a surface, which
    // may.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, raster.Pixels.data(), surface->w * static_cast<int>(sizeof(Pixel)));
    SDL_FreeSurface(surface);
    std::ranges::transform(raster.Pixels, raster.Pixels.begin(), Premultiplied);
    return raster;
}

Vec2 Raster::PointAt(int x, int y) const {
    // Row `Height` gives the lower edge and row 0 the upper one. Corners outside the raster are
    // extrapolated, which `Region` needs for margins; an empty raster would divide by zero.
    return Bounds.Min() + Bounds.Size * Vec2(x, Height - y) / Vec2(Width, Height);
}

Raster Raster::Padded(int margin) const {
    if (IsEmpty())
        return {};
    Raster result = Region(*this, -margin, -margin, Width + margin, Height + margin);
    for (int y = 0; y < Height; ++y)
        std::copy_n(&At(0, y), Width, &result.At(margin, y + margin));
    return result;
}

Raster Raster::Extruded() const {
    Raster result = Region(*this, -1, -1, Width + 1, Height + 1);
    for (int y = 0; y < result.Height; ++y) {
        // Rows 0 and 1 of the result both come from row 0 here, and the last two from the last
        // row. The raster must have pixels, as there is no row to clamp to otherwise.
        const int row = std::clamp(y - 1, 0, Height - 1);
        std::copy_n(&At(0, row), Width, &result.At(1, y));
        result.At(0, y) = At(0, row);
        result.At(Width + 1, y) = At(Width - 1, row);
    }
    return result;
}

Raster Raster::Trimmed() const {
    // The box starts inside out, so the first row with a visible pixel sets it, and `max` stays at
    // -1 when there is none.
    glm::ivec2 min(Width, Height);
    glm::ivec2 max(-1);
    for (int y = 0; y < Height; ++y) {
        int left = 0;
        int right = Width - 1;
        while (left <= right && At(left, y).A == 0)
            ++left;
        while (left <= right && At(right, y).A == 0)
            --right;
        if (left > right)
            continue;
        min = glm::min(min, {left, y});
        max = glm::max(max, {right, y});
    }
    if (max.x < 0)
        return {};
    // `max` turns from the last visible pixel into an end past the margin: visible columns 3 to 6
    // of 10 give 2 and 8, six columns in all.
    min = glm::max(min - 1, 0);
    max = glm::min(max + 2, {Width, Height});
    Raster result = Region(*this, min.x, min.y, max.x, max.y);
    for (int y = 0; y < result.Height; ++y)
        std::copy_n(&At(min.x, min.y + y), result.Width, &result.At(0, y));
    return result;
}

} // namespace engine
