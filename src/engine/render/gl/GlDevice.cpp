/*
 * Draws a DrawList through OpenGL from one atlas texture, which Upload leaves bound for the draws
 * that follow. The constructor sets up the attributes and blending that all batches share; Draw
 * then switches only program, blending on or off, and vertex pointers from batch to batch. Upload
 * must come before the first textured batch.
 */
#include "engine/render/gl/GlDevice.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <span>
#include <utility>

#include "engine/render/atlas/AtlasChanges.h"
#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/GlPrograms.h"

namespace engine {
namespace {

void Clear(Color color) {
    glClearColor(color.R, color.G, color.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void PointAttributesAt(const DrawVertex& first) {
    // No vertex buffer is bound, so these point into the list's own memory, which must stay in
    // place until glDrawArrays has read it.
    glVertexAttribPointer(PositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), &first.Position);
    glVertexAttribPointer(UvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), &first.Uv);
    glVertexAttribPointer(ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex), &first.Color);
}

GLuint MakeTexture(glm::ivec2 size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, and without them the texture would sample as black.
    // OpenGL ES 2 also demands clamping for sizes that are no power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

/// Copies parts of `from` into the bound texture.
void CopyTexture(GLuint from, std::span<const AtlasCopy> copies) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    // OpenGL ES 2 cannot copy between textures directly, so the old one is attached to a
    // framebuffer and read from there.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    for (const auto& [source, target, size] : copies)
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, target.x, target.y, source.x, source.y, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
}

} // namespace

GlDevice::GlDevice(const GlProgramBinaries& programs)
    : _texturedProgram(BuildProgram(GlProgram::Textured, programs)),
      _plainProgram(BuildProgram(GlProgram::Plain, programs)) {
    for (const GLuint attribute : {PositionAttribute, UvAttribute, ColorAttribute})
        glEnableVertexAttribArray(attribute);
    // Suits premultiplied colours: the source is added to what its alpha leaves of the picture.
    // Alpha 0 leaves all of it, so additive and normal triangles share a batch.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

int GlDevice::MaxTextureSize() const {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

void GlDevice::Upload(const AtlasChanges& changes) {
    if (changes.Size != _atlasSize || !changes.Copies.empty()) {
        // MakeTexture binds the new atlas, which both the copies and the uploads below write to.
        // On the first call the old name is 0 and there is nothing to copy.
        const GLuint old = std::exchange(_atlas, MakeTexture(changes.Size));
        if (old != 0) {
            CopyTexture(old, changes.Copies);
            glDeleteTextures(1, &old);
        }
        _atlasSize = changes.Size;
    }
    for (const auto& [position, raster] : changes.Uploads) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, raster.Width, raster.Height, GL_RGBA,
                        GL_UNSIGNED_BYTE, raster.Pixels.data());
    }
}

void GlDevice::Draw(const DrawList& list, glm::ivec2 offset) {
    const glm::ivec2 size = list.Size();
    // glClear heeds the scissor but not the viewport. It is off while the whole window turns
    // black, then on so that the list's clear colour spares the bars.
    glDisable(GL_SCISSOR_TEST);
    if (offset != glm::ivec2(0)) {
        Clear({0, 0, 0, 1});
        glScissor(offset.x, offset.y, size.x, size.y);
        glEnable(GL_SCISSOR_TEST);
    }
    glViewport(offset.x, offset.y, size.x, size.y);
    Clear(list.ClearColor());
    for (const DrawBatch& batch : list.Batches()) {
        const GLuint program = batch.Mode == FillMode::Textured ? _texturedProgram : _plainProgram;
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "size"), list.Size().x, list.Size().y);
        (batch.Mode == FillMode::PlainOpaque ? glDisable : glEnable)(GL_BLEND);
        // The pointers start at the batch's first vertex, so the draw call counts from 0.
        PointAttributesAt(list.Vertices()[static_cast<std::size_t>(batch.First)]);
        glDrawArrays(GL_TRIANGLES, 0, batch.Count);
    }
}

void GlDevice::Finish() {
    glFinish();
}

Raster GlDevice::ReadPixels(glm::ivec2 size) {
    Raster raster(size.x, size.y, {Vec2(0), Vec2(size)});
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raster.Pixels.data());
    // OpenGL hands over the bottom row first, so rows are swapped end for end. Of 5 rows, 0 and 4
    // and then 1 and 3 change places, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&raster.At(0, y), &raster.At(0, y) + size.x, &raster.At(0, size.y - 1 - y));
    return raster;
}

} // namespace engine
