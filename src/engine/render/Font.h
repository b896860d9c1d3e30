#pragma once

#include <memory>
#include <span>

#include "engine/base/Math.h"

namespace engine {

struct Raster;

/// A character and the place of its pen on the baseline.
struct PlacedGlyph {
    char32_t Character;
    Vec2 Position;
};

/// Laid-out text of one size and colour.
struct GlyphRun {
    std::span<const PlacedGlyph> Glyphs;
    float Size = 0; ///< the em, in local units
    engine::Color Color;
    float OutlineWidth = 0; ///< local units outside the face
    engine::Color OutlineColor;
};

/// The game's typeface. All measures are in ems: multiply them by the text's size. Needs no window.
class Font final {
public:
    /// Throws `std::runtime_error` when the typeface is not installed.
    Font();
    ~Font();

    float Advance(char32_t character) const;
    float Kerning(char32_t previous, char32_t next) const;
    /// Height of a capital letter above the baseline: centre text on half of it.
    float CapHeight() const { return 0.713f; }
    /// Room for the tallest letters above the baseline, and for descenders below it; both positive. They are tighter
    /// than the typeface's own, which leave room for stacks of accents.
    float Ascent() const { return 0.93f; }
    float Descent() const { return 0.25f; }
    float LineHeight() const { return Ascent() + Descent(); }

    /// A white glyph whose bounds are pixels from its pen. Safe on any thread.
    Raster Rasterise(char32_t character, int emPixels) const;

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
};

} // namespace engine
