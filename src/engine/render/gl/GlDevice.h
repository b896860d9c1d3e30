#pragma once

#include "engine/base/Math.h"
#include "engine/render/atlas/Raster.h"
#include "engine/render/gl/GlPrograms.h"

namespace engine {

class DrawList;
struct AtlasChanges;

/// All that is asked of OpenGL ES 2: one texture, and triangles with or without it. Its context must be current, and
/// frees the device's objects when it goes.
class GlDevice final {
public:
    /// Builds the programs from the binaries where the driver takes them, or else from the source.
    explicit GlDevice(const GlProgramBinaries& programs);

    int MaxTextureSize() const;
    /// A texture of another size, or with copies, is a fresh one that takes the copies from the old one.
    void Upload(const AtlasChanges& changes);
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
