/*
 * Packs rectangles side by side on shelves and takes over the shelves that were unused for
 * longest. A request first joins a shelf of its rounded height, then opens one on rows not used in
 * this frame, and at last takes any shelf tall enough. Shelves follow each other without gaps, so
 * neighbours can be merged and split; a use counts for a whole shelf and is kept at its top row.
 */
#include "engine/render/atlas/ShelfPacker.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace engine {
namespace {

/// Rounds up by at most a quarter, so that pictures of similar height share a shelf.
int ShelfHeightFor(int height) {
    // The step is 16 for heights below 128 and grows with the power of two: 70 becomes 80, and
    // 200, with a step of 32, becomes 224.
    const int step = std::max(16, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
    return (height + step - 1) / step * step;
}

} // namespace

ShelfPacker::ShelfPacker(glm::ivec2 size)
    : _width(size.x), _shelves{{0, size.y, 0}}, _lastUse(static_cast<std::size_t>(size.y)) {}

std::optional<ShelfPacker::Slot> ShelfPacker::Allocate(glm::ivec2 size, std::int64_t frame) {
    if (size.x > _width)
        return std::nullopt;
    const int height = ShelfHeightFor(size.y);
    if (const auto slot = JoinShelf(size.x, height, height, frame))
        return slot;
    if (const auto slot = OpenShelf(size.x, height, frame))
        return slot;
    // A frame can show more different heights than the atlas has rows for.
    return JoinShelf(size.x, size.y, std::numeric_limits<int>::max(), frame);
}

void ShelfPacker::Grow(int height) {
    const int rows = static_cast<int>(_lastUse.size());
    if (height <= rows)
        return;
    // The new rows form an empty shelf of their own, and their last use of 0 makes them the first
    // choice for `OpenShelf`.
    _shelves.push_back({rows, height - rows, 0});
    _lastUse.resize(static_cast<std::size_t>(height));
}

std::optional<ShelfPacker::Slot> ShelfPacker::JoinShelf(int width, int minHeight, int maxHeight, std::int64_t frame) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.Height >= minHeight && shelf.Height <= maxHeight && shelf.UsedWidth + width <= _width;
        if (fits && (!lowest || shelf.Height < lowest->Height))
            lowest = &shelf;
    }
    if (!lowest)
        return std::nullopt;
    // The evicted range ends where it starts, as joining a shelf drops nothing.
    const Slot slot{{lowest->UsedWidth, lowest->Top}, lowest->Top};
    lowest->UsedWidth += width;
    Touch(lowest->Top, frame);
    return slot;
}

std::optional<ShelfPacker::Slot> ShelfPacker::OpenShelf(int width, int height, std::int64_t frame) {
    // Of all runs of neighbouring shelves that are tall enough, take the one whose latest use is oldest.
    auto bestFirst = _shelves.end();
    auto bestEnd = _shelves.end();
    // A run must be older than this to be taken, so shelves used in this frame are spared.
    std::int64_t bestUse = frame;
    for (auto first = _shelves.begin(); first != _shelves.end(); ++first) {
        std::int64_t use = 0;
        int rows = 0;
        auto end = first;
        for (; end != _shelves.end() && rows < height; ++end) {
            rows += end->Height;
            // One recently used shelf protects the whole run, since all of its shelves would be
            // lost.
            use = std::max(use, _lastUse[static_cast<std::size_t>(end->Top)]);
        }
        if (rows < height || use >= bestUse)
            continue;
        bestFirst = first;
        bestEnd = end;
        bestUse = use;
    }
    if (bestFirst == _shelves.end())
        return std::nullopt;

    const int top = bestFirst->Top;
    const int bottom = (bestEnd - 1)->Top + (bestEnd - 1)->Height;
    auto place = _shelves.erase(bestFirst, bestEnd);
    // Rows left over become an empty shelf: 80 rows taken from shelves of 48 and 64 leave 32. The
    // slot still reports all 112 as evicted, since the pictures there are gone too.
    if (top + height < bottom) {
        place = _shelves.insert(place, {top + height, bottom - top - height, 0});
        // An earlier shelf may have begun at this row and left its last use behind.
        Touch(top + height, 0);
    }
    _shelves.insert(place, {top, height, width});
    Touch(top, frame);
    return Slot{{0, top}, bottom};
}

} // namespace engine
