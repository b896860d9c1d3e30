#include "engine/render/atlas/ShelfPacker.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

/// Rounds up by at most a quarter, so that pictures of similar height share a shelf.
int ShelfHeightFor(int height) {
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
    for (Shelf& shelf : _shelves) {
        if (shelf.Height != height || shelf.UsedWidth + size.x > _width)
            continue;
        const Slot slot{{shelf.UsedWidth, shelf.Top}, shelf.Top};
        shelf.UsedWidth += size.x;
        Touch(shelf.Top, frame);
        return slot;
    }
    return OpenShelf(size.x, height, frame);
}

std::optional<ShelfPacker::Slot> ShelfPacker::OpenShelf(int width, int height, std::int64_t frame) {
    // Of all runs of neighbouring shelves that are tall enough, take the one whose latest use is oldest.
    auto bestFirst = _shelves.end();
    auto bestEnd = _shelves.end();
    std::int64_t bestUse = frame;
    for (auto first = _shelves.begin(); first != _shelves.end(); ++first) {
        std::int64_t use = 0;
        int rows = 0;
        auto end = first;
        for (; end != _shelves.end() && rows < height; ++end) {
            rows += end->Height;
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
    if (top + height < bottom) {
        place = _shelves.insert(place, {top + height, bottom - top - height, 0});
        Touch(top + height, 0);
    }
    _shelves.insert(place, {top, height, width});
    Touch(top, frame);
    return Slot{{0, top}, bottom};
}

} // namespace engine
