#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/atlas/AtlasChanges.h"
#include "engine/render/atlas/AtlasImage.h"
#include "engine/render/atlas/SkylinePacker.h"

namespace engine {

/// Where the atlas's pictures lie in its texture, and what the texture has to take in to match.
/// A new picture goes where there is room. When there is none, the pictures shown lately are laid out afresh, tallest
/// first, and moved within the graphics memory, so none is rasterised again; the others are dropped. The texture then
/// takes the least of its heights that holds this frame's pictures with room to spare, so the room that a busy screen
/// took comes back at the next laying out, or once the pictures of a second fill little of it.
class AtlasSheet final {
public:
    using Slot = std::int64_t;

    /// Heights ascending.
    AtlasSheet(int width, std::vector<int> heights);

    glm::ivec2 Size() const { return _size; }
    void BeginFrame();
    /// Takes a picture that this frame shows, for `Place`. Its pixels have a border of one pixel; a blank one has none.
    Slot Add(const AtlasImage& image, Raster pixels);
    /// Finds room for the pictures added since, laying out afresh where it must. What not even that holds is dropped.
    void Place();
    /// Lays the pictures out afresh in less height when those of the last second fill little of a smaller one, so that
    /// the room a busy screen took comes back though nothing overflows. Tells whether it did.
    bool Shrink();
    /// The image, which this frame shows; null for a blank one.
    const AtlasImage* Use(Slot slot);
    /// The slots that have gone since this was last asked, to make room.
    std::vector<Slot> TakeDropped() { return std::exchange(_dropped, {}); }
    AtlasChanges TakeChanges();

private:
    struct Picture {
        AtlasImage Image;
        glm::ivec2 Texel{}; ///< the top left of its pixels
        glm::ivec2 Texels{};
        Rect Covered; ///< of the picture, by the pixels with their border
        std::int64_t LastUse = 0;
    };

    /// Lays out afresh what this frame shows and, where it has room, what recent ones did.
    void LayOutAgain();
    void Drop(Slot slot);
    void Move(Slot slot, Picture& picture, glm::ivec2 position);
    void SetUv(Picture& picture) const;

    std::vector<int> _heights;
    glm::ivec2 _size;
    SkylinePacker _packer;
    std::map<Slot, Picture> _pictures;
    Slot _nextSlot = 0;
    std::vector<Slot> _homeless;
    std::map<Slot, Raster> _unsent;
    /// Since the changes were last taken, pictures were laid out again: where each one that was sent lay then.
    std::map<Slot, glm::ivec2> _sentAt;
    std::vector<Slot> _dropped;
    bool _isWhiteUnsent = true;
    std::int64_t _frame = 0;
    std::int64_t _nextShrinkCheck = 0;
    /// The height that a shrinking did not make smaller, which is not tried again.
    int _unshrinkable = 0;
};

} // namespace engine
