#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/atlas/Raster.h"

namespace engine {

/// Pixels on their way to the atlas texture.
struct AtlasUpload {
    glm::ivec2 Position;
    Raster Pixels;
};

/// Pixels that stay in the texture but move, in texels.
struct AtlasCopy {
    glm::ivec2 From;
    glm::ivec2 To;
    glm::ivec2 Size;
};

/// What the texture takes in before a frame is drawn. With copies, the pictures are laid out anew: a fresh texture
/// takes them from the one it replaces, and nothing else of that one is kept.
struct AtlasChanges {
    glm::ivec2 Size;
    std::vector<AtlasCopy> Copies;
    std::vector<AtlasUpload> Uploads;
};

} // namespace engine
