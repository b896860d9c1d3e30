#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Hands out rectangles of an atlas in rows of like height, and takes back the rows that were unused for longest.
class ShelfPacker final {
public:
    struct Slot {
        glm::ivec2 Position;
        /// Whatever lay on the rows from `Position.y` up to this one has been dropped.
        int EvictedEnd;
    };

    explicit ShelfPacker(glm::ivec2 size);

    /// Fails when only shelves used in `frame` could make room. Frames count from 1.
    std::optional<Slot> Allocate(glm::ivec2 size, std::int64_t frame);
    /// Adds empty rows below the others.
    void Grow(int height);
    /// Marks the shelf that starts at row `top` as in use.
    void Touch(int top, std::int64_t frame) { _lastUse[static_cast<std::size_t>(top)] = frame; }

private:
    struct Shelf {
        int Top;
        int Height;
        int UsedWidth;
    };

    std::optional<Slot> JoinShelf(int width, int minHeight, int maxHeight, std::int64_t frame);
    std::optional<Slot> OpenShelf(int width, int height, std::int64_t frame);

    int _width;
    std::vector<Shelf> _shelves;        ///< top to bottom, covering every row
    std::vector<std::int64_t> _lastUse; ///< by a shelf's top row; 0 for an empty shelf
};

} // namespace engine
