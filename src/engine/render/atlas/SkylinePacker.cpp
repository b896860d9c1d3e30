/*
 * Tries a rectangle with its left edge at the start of each skyline segment and keeps the place
 * nearest the top. `BottomUnder` tells how far down it must go there, and `Cover` then works its
 * lower edge into the skyline. Any gap left above the rectangle is lost to later ones.
 */
#include "engine/render/atlas/SkylinePacker.h"

#include <algorithm>

namespace engine {

SkylinePacker::SkylinePacker(glm::ivec2 size) : _size(size), _skyline{{0, size.x, 0}} {}

std::optional<glm::ivec2> SkylinePacker::Allocate(glm::ivec2 size) {
    std::optional<glm::ivec2> best;
    for (std::size_t first = 0; first < _skyline.size(); ++first) {
        const std::optional<int> top = BottomUnder(first, size.x);
        // Segments run left to right, so once one start passes the right edge, all later ones do
        // too.
        if (!top)
            break;
        // Only a smaller top replaces the best one, so the leftmost of equal places wins.
        if (*top + size.y <= _size.y && (!best || *top < best->y))
            best = glm::ivec2(_skyline[first].X, *top);
    }
    if (best)
        Cover(*best, size);
    return best;
}

std::optional<int> SkylinePacker::BottomUnder(std::size_t first, int width) const {
    const int right = _skyline[first].X + width;
    if (right > _size.x)
        return std::nullopt;
    int bottom = 0;
    // A rectangle 30 wide over 20 columns used to row 10 and more used to row 25 has to start at
    // row 25.
    for (std::size_t i = first; i < _skyline.size() && _skyline[i].X < right; ++i)
        bottom = std::max(bottom, _skyline[i].Bottom);
    return bottom;
}

void SkylinePacker::Cover(glm::ivec2 position, glm::ivec2 size) {
    const int right = position.x + size.x;
    std::vector<Segment> skyline;
    skyline.reserve(_skyline.size() + 2);
    for (const Segment& segment : _skyline) {
        const int end = segment.X + segment.Width;
        // Each old segment keeps what sticks out to the left and right of the rectangle. The
        // rectangle itself goes in at the one segment that holds its left edge, which keeps the
        // order: 30 by 10 on an empty width of 100 gives 30 columns at row 10 and 70 at row 0.
        if (segment.X < position.x)
            skyline.push_back({segment.X, std::min(end, position.x) - segment.X, segment.Bottom});
        if (segment.X <= position.x && end > position.x)
            skyline.push_back({position.x, size.x, position.y + size.y});
        if (end > right)
            skyline.push_back({std::max(segment.X, right), end - std::max(segment.X, right), segment.Bottom});
    }
    // Neighbours at one height become one, so that the search stays short.
    _skyline.clear();
    for (const Segment& segment : skyline) {
        if (!_skyline.empty() && _skyline.back().Bottom == segment.Bottom)
            _skyline.back().Width += segment.Width;
        else
            _skyline.push_back(segment);
    }
}

} // namespace engine
