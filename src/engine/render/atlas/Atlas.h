#pragma once

#include <compare>
#include <cstdint>
#include <future>
#include <map>
#include <set>
#include <vector>

#include "engine/render/SpriteFilter.h"
#include "engine/render/atlas/AtlasChanges.h"
#include "engine/render/atlas/AtlasImage.h"
#include "engine/render/atlas/AtlasSheet.h"
#include "engine/render/atlas/Raster.h"

namespace engine {

class Font;
class Sprite;
class WorkerPool;

/// Keeps sprites and glyphs in one texture, each rasterised near the size at which it is shown. A lookup that finds
/// nothing leaves a request; `Fill` meets the requests on all cores, and the frame is then recorded again. Where the
/// pictures lie in the texture, and how large it is, the sheet decides.
/// A large picture would hold up its frame, so it is made in the background while a coarse draft stands in for it.
class Atlas final {
public:
    /// `pixelRatio` is the window's pixels per screen unit.
    Atlas(const Font& font, WorkerPool& workers, float pixelRatio, int maxTextureSize);
    /// Waits for the work in the background.
    ~Atlas();

    glm::ivec2 Size() const { return _sheet.Size(); }
    float PixelRatio() const { return _pixelRatio; }
    /// A place in the texture that is plain white.
    Vec2 WhiteUv() const { return Vec2(1) / Vec2(Size()); }

    /// In a frame that is not `exact`, a picture whose size is still changing borrows a near size that is at hand,
    /// and a large one may be a draft.
    void BeginFrame(bool exact);
    /// `scale` is the pixels per SVG unit along each of the sprite's axes. Null when there is nothing to draw yet.
    const AtlasImage* FindSprite(const Sprite& sprite, SpriteFilter filter, Vec2 scale);
    /// With an `outline` (pixels) the glyph is grown by it. Null when there is nothing to draw yet.
    const AtlasImage* FindGlyph(char32_t character, int emPixels, float outline);
    /// Rounds pixels per unit up to one of the steps at which pictures are rasterised.
    float RasterScale(float scale) const { return ScaleOf(LevelFor(scale)); }

    /// Rasterises what was asked for and takes in what the background has made. False when there was nothing.
    bool Fill();
    AtlasChanges TakeChanges() { return _sheet.TakeChanges(); }

private:
    struct Key {
        const engine::Sprite* Sprite; ///< null for a glyph
        char32_t Character;
        int Variant; ///< a sprite's filter; a glyph's outline in quarter pixels
        int Size;    ///< a sprite's level; a glyph's em in pixels
        auto operator<=>(const Key&) const = default;
    };

    /// The frames through which a picture has been drawn at a borrowed size without a break.
    struct Wait {
        std::int64_t First;
        std::int64_t Last;
    };

    /// A picture on its way into the atlas.
    struct Arrival {
        Atlas::Key Key;
        AtlasImage Image;
        Raster Pixels; ///< with a border of one pixel
    };

    int LevelFor(float scale) const;
    float ScaleOf(int level) const;
    float UsefulScale(const Sprite& sprite, Vec2 scale) const;
    const AtlasSheet::Slot* Borrow(const Key& key);
    const AtlasSheet::Slot* FindNear(const Key& key, std::initializer_list<int> levelOffsets) const;
    bool IsLarge(const Key& key) const;
    Raster Rasterise(const Key& key) const;
    Arrival Prepare(const Key& key) const;
    std::vector<Arrival> PrepareAll(const std::set<Key>& keys) const;
    std::vector<Arrival> TakeFromBackground();
    void Admit(std::vector<Arrival> arrivals);
    void Forget(const std::vector<AtlasSheet::Slot>& slots);

    const Font& _font;
    WorkerPool& _workers;
    float _pixelRatio;
    AtlasSheet _sheet;
    std::map<Key, AtlasSheet::Slot> _images;
    std::map<Key, Wait> _waits;
    std::set<Key> _requests;
    std::set<Key> _backgroundRequests;
    std::int64_t _frame = 0;
    bool _isExact = false;
    std::future<std::vector<Arrival>> _background;
};

} // namespace engine
