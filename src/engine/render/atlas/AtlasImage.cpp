#include "engine/render/atlas/AtlasImage.h"

#include <algorithm>

#include "engine/render/atlas/Raster.h"

namespace engine {
namespace {

/// Pixels. Narrower columns would cost more in triangles than they save in blending.
constexpr int ColumnWidth = 56;

struct RowSpan {
    int Top;
    int Bottom;
};

/// The rows that show anything in or next to the given columns, and one more on each side.
RowSpan VisibleRows(const Raster& raster, int left, int right) {
    left = std::max(left - 1, 0);
    right = std::min(right + 1, raster.Width);
    const auto isBlank = [&](int y) {
        return std::all_of(&raster.At(left, y), &raster.At(left, y) + (right - left), [](Pixel p) { return p.A == 0; });
    };
    RowSpan rows{0, raster.Height};
    while (rows.Top < rows.Bottom && isBlank(rows.Top))
        ++rows.Top;
    while (rows.Top < rows.Bottom && isBlank(rows.Bottom - 1))
        --rows.Bottom;
    return {std::max(rows.Top - 1, 0), std::min(rows.Bottom + 1, raster.Height)};
}

} // namespace

std::vector<HullCut> TraceHull(const Raster& raster) {
    if (raster.IsEmpty())
        return {};
    const int columns = std::max(1, raster.Width / ColumnWidth);
    const auto edge = [&](int cut) { return std::clamp(cut, 0, columns) * raster.Width / columns; };
    std::vector<HullCut> hull;
    for (int cut = 0; cut <= columns; ++cut) {
        const RowSpan rows = VisibleRows(raster, edge(cut - 1), edge(cut + 1));
        const Vec2 top = raster.PointAt(edge(cut), rows.Top);
        const HullCut next{top.x, raster.PointAt(0, rows.Bottom).y, top.y};
        const auto isLevel = [&](const HullCut& other) { return other.Top == next.Top && other.Bottom == next.Bottom; };
        if (hull.size() >= 2 && std::all_of(hull.end() - 2, hull.end(), isLevel))
            hull.pop_back();
        hull.push_back(next);
    }
    return hull;
}

} // namespace engine
