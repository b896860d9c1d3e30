#pragma once

#include <span>

#include "engine/base/Math.h"
#include "engine/render/atlas/Raster.h"

namespace engine {

class DrawList;
struct AtlasUpload;

/// All that is asked of OpenGL ES 2: one texture, and triangles with or without it. Its context must be current, and
/// frees the device's objects when it goes.
class GlDevice final {
public:
    GlDevice();

    int MaxTextureSize() const;
    /// A texture of another size keeps what the old one held, as far as it reaches.
    void Upload(glm::ivec2 atlasSize, std::span<const AtlasUpload> uploads);
    /// Draws the list with its bottom left corner at `offset`, amid black bars.
    void Draw(const DrawList& list, glm::ivec2 offset);
    void Finish();
    Raster ReadPixels(glm::ivec2 size);

private:
    unsigned _texturedProgram;
    unsigned _plainProgram;
    unsigned _atlas = 0;
    glm::ivec2 _atlasSize{};
};

} // namespace engine
