#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/atlas/SkylinePacker.h"

namespace engine {

/// Rectangles laid out afresh, and the packer that has room for more.
struct AtlasLayout {
    int Height;
    SkylinePacker Packer;
    /// Of the rectangles that must stay, then of the others; nothing for one left out.
    std::vector<std::optional<glm::ivec2>> Positions;
};

/// Takes the least of the ascending `heights` whose top rows hold every rectangle that `must` stay, tallest first, and
/// then as many of the `others` as fit beside them; the bottom `room` of the rows is left free for what comes next.
/// At the last height all rows are used, and what does not fit is left out.
AtlasLayout LayOutAnew(int width, std::span<const int> heights, float room, std::span<const glm::ivec2> must,
                       std::span<const glm::ivec2> others);

} // namespace engine
