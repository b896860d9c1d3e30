/*
 * Makes white shapes and recoloured copies of premultiplied rasters. The glow and the dilation pad
 * the source, measure how far each pixel lies from the outline and turn that distance into alpha,
 * so their result is larger than the source. The other filters change only the colour channels,
 * which must not exceed alpha.
 */
#include "engine/render/atlas/RasterFilters.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float GlowRadius = 16; ///< SVG units
constexpr float GlowInwardShare = 0.45f;
constexpr int PosterizeSteps = 2;
constexpr int HalfCovered = 128;

Pixel White(float alpha) {
    const auto value = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
    return {value, value, value, value};
}

// Looks at the four direct neighbours, so the pixel must not lie on the raster's border.
bool IsOnOutline(const Raster& raster, int x, int y) {
    const auto isOutside = [&](int dx, int dy) { return raster.At(x + dx, y + dy).A < HalfCovered; };
    return raster.At(x, y).A > 0 && (isOutside(-1, 0) || isOutside(1, 0) || isOutside(0, -1) || isOutside(0, 1));
}

/// For each pixel, how far it lies from the shape's outline, exact up to `reach`. The margin must exceed `reach`.
std::vector<float> OutlineDistances(const Raster& raster, int reach) {
    // Pixels that no outline reaches keep `reach + 1`, which stands for anything farther away.
    std::vector<float> distances(raster.Pixels.size(), static_cast<float>(reach + 1));
    for (int y = reach; y < raster.Height - reach; ++y) {
        for (int x = reach; x < raster.Width - reach; ++x) {
            if (!IsOnOutline(raster, x, y))
                continue;
            // Moves the outline within its pixel by coverage: a full pixel gives -0.5, so the next
            // pixel straight out is 0.5 away, while a half covered one gives about 0 and puts that
            // neighbour at 1.
            const float inset = 0.5f - raster.At(x, y).A / 255.0f;
            for (int dy = -reach; dy <= reach; ++dy) {
                float* row = &distances[static_cast<std::size_t>((y + dy) * raster.Width + x)];
                for (int dx = -reach; dx <= reach; ++dx)
                    row[dx] = std::min(row[dx], std::sqrt(static_cast<float>(dx * dx + dy * dy)) + inset);
            }
        }
    }
    return distances;
}

/// Paints `source` and its surroundings white with the alpha that `shade(distance, isInside)` gives.
template <class Shade>
Raster ShadedByDistance(const Raster& source, float radius, Shade shade) {
    // The extra pixel leaves room for the soft edge beyond the radius: a radius of 2.5 gives a
    // reach of 4 and a margin of 5.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    Raster result = source.Padded(reach + 1);
    const std::vector<float> distances = OutlineDistances(result, reach);
    // The distances are complete by now, so each pixel can be overwritten once its own alpha has
    // been read.
    for (std::size_t i = 0; i < distances.size(); ++i)
        result.Pixels[i] = White(shade(distances[i], result.Pixels[i].A >= HalfCovered));
    return result;
}

Raster Glow(const Raster& source, float radius) {
    return ShadedByDistance(source, radius, [radius](float distance, bool isInside) {
        // Alpha is strongest at the outline and fades both ways: at a radius of 16 it is gone 16
        // pixels outside and 7.2 pixels inside, which leaves the middle of a large shape
        // transparent.
        return 1 - glm::smoothstep(0.0f, isInside ? radius * GlowInwardShare : radius, distance);
    });
}

/// Replaces each colour channel with `recolor(channel, pixel)`.
template <class Recolor>
Raster Recolored(Raster raster, Recolor recolor) {
    for (Pixel& pixel : raster.Pixels) {
        // Transparent pixels have no colour to change, and posterizing divides by alpha.
        if (pixel.A == 0)
            continue;
        const auto channel = [&](int value) { return static_cast<std::uint8_t>(recolor(value, pixel)); };
        pixel = {channel(pixel.R), channel(pixel.G), channel(pixel.B), pixel.A};
    }
    return raster;
}

} // namespace

Raster Dilated(const Raster& source, float radius) {
    // The edge is a ramp one pixel wide: alpha is 1 up to `radius - 0.5`, one half at `radius` and
    // 0 from `radius + 0.5` on.
    return ShadedByDistance(
        source, radius, [radius](float distance, bool isInside) { return isInside ? 1 : radius + 0.5f - distance; });
}

Raster Filtered(Raster source, SpriteFilter filter, float scale) {
    switch (filter) {
    case SpriteFilter::None:
        break;
    case SpriteFilter::EdgeColor:
        return Glow(source, GlowRadius * scale);
    case SpriteFilter::ColorChange:
        // Halfway between the mean of the channels and white, which is alpha when premultiplied:
        // an opaque 90, 60, 0 becomes (150 + 765) / 6 = 152 in each channel.
        return Recolored(std::move(source), [](int, Pixel p) { return (p.R + p.G + p.B + 3 * p.A) / 6; });
    case SpriteFilter::Negative:
        // Full intensity is alpha here, not 255, so the inverse is taken from alpha.
        return Recolored(std::move(source), [](int value, Pixel p) { return p.A - value; });
    case SpriteFilter::Posterize:
        return Recolored(std::move(source), [](int value, Pixel p) {
            // Rounds to none, half or all of alpha: at alpha 255 a value of 50 gives 0, 100 gives
            // 127 and 200 gives 255.
            return (value * PosterizeSteps + p.A / 2) / p.A * p.A / PosterizeSteps;
        });
    }
    return source;
}

} // namespace engine
