#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Font.h"

namespace engine {

/// Breaks a text into lines and places its glyphs. Lengths are in the units of the font size.
class TextLayout final {
public:
    struct Options {
        float Size = 0;
        float MinSize = 0;     ///< the text shrinks down to this size until it fits, and further only across
        float LineSpacing = 0; ///< between baselines, in ems
        bool Wraps = false;
    };

    explicit TextLayout(const Font& font) : _font(font) {}

    /// Chooses the largest size at which `text` fits into `room`, and its lines. Words are never split. Below
    /// `MinSize` it shrinks only as far as the widest line or word needs to fit across: nothing leaves its box
    /// sideways, while a text too tall even at `MinSize` keeps that size.
    void Shape(std::u32string text, const Options& options, Vec2 room);

    float FontSize() const { return _size; }
    /// What the lines take: the widest one by their joint height.
    Vec2 Extent() const { return _extent; }
    bool Fits(Vec2 room) const;

    /// Places the lines in a box of size `room` whose bottom left is `origin`. `alignment` runs from (0, 0), bottom
    /// left, to (1, 1), top right.
    void Place(Vec2 origin, Vec2 room, Vec2 alignment);
    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }

private:
    struct Line {
        size_t Begin;
        size_t End;
        float Width; ///< ems
    };

    void BreakLines(float maxWidth);
    Line NextLine(size_t begin, float maxWidth) const;
    float Kerning(size_t lineBegin, size_t index) const;

    const Font& _font;
    std::u32string _text;
    float _size = 0;
    float _lineSpacing = 0;
    Vec2 _extent{};
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _glyphs;
};

} // namespace engine
