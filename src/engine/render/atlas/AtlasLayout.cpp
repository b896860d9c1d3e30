/*
 * Tries each height with a new packer until one takes all of `must`, lets the `others` fill what
 * is left, and only then grows the packer to its full height.
 */
#include "engine/render/atlas/AtlasLayout.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// Places what it can and tells whether that was all. `positions` are by the rectangles' order.
bool PlaceTallestFirst(SkylinePacker& packer, std::span<const glm::ivec2> sizes,
                       std::span<std::optional<glm::ivec2>> positions) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so rectangles of one height keep the order they came in and the same
    // input gives the same layout.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return sizes[index].y; });
    bool isAllPlaced = true;
    for (const std::size_t index : order) {
        positions[index] = packer.Allocate(sizes[index]);
        isAllPlaced &= positions[index].has_value();
    }
    return isAllPlaced;
}

} // namespace

AtlasLayout LayOutAnew(int width, std::span<const int> heights, float room, std::span<const glm::ivec2> must,
                       std::span<const glm::ivec2> others) {
    // Only a return ends this loop, and the last height is what makes it certain, so `heights`
    // must not be empty.
    for (std::size_t i = 0;; ++i) {
        const bool isLast = i + 1 == heights.size();
        // With 1022 rows and a `room` of 0.25 the packer starts with 766 rows, and `Grow` adds the
        // other 256 once all is placed.
        const int filled = isLast ? heights[i] : static_cast<int>(static_cast<float>(heights[i]) * (1 - room));
        AtlasLayout layout{heights[i], SkylinePacker({width, filled}), {}};
        layout.Positions.resize(must.size() + others.size());
        const std::span<std::optional<glm::ivec2>> positions(layout.Positions);
        if (!PlaceTallestFirst(layout.Packer, must, positions.first(must.size())) && !isLast)
            continue;
        PlaceTallestFirst(layout.Packer, others, positions.subspan(must.size()));
        layout.Packer.Grow(heights[i]);
        return layout;
    }
}

} // namespace engine
