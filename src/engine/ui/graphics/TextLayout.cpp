#include "engine/ui/graphics/TextLayout.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float ShrinkStep = 1;
/// Forgives rounding, so that a text fits the box that was fitted to it.
constexpr float Tolerance = 0.01f;

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// The space in "1 000" groups digits and holds the number together.
bool IsBreakAt(const std::u32string& text, size_t index) {
    return text[index] == U' ' && !(index > 0 && IsDigit(text[index - 1]) && IsDigit(text[index + 1]));
}

} // namespace

void TextLayout::Shape(std::u32string text, const Options& options, Vec2 room) {
    _text = std::move(text);
    _lineSpacing = options.LineSpacing;
    for (_size = options.Size;; _size = std::max(_size - ShrinkStep, options.MinSize)) {
        BreakLines(options.Wraps ? (room.x + Tolerance) / _size : std::numeric_limits<float>::max());
        if (Fits(room) || _size <= options.MinSize)
            break;
    }
    // A word or a line that is still too wide, such as a long number, shrinks on until it fits across.
    if (_extent.x > room.x + Tolerance && room.x > 0) {
        _size *= room.x / _extent.x;
        BreakLines(options.Wraps ? (room.x + Tolerance) / _size : std::numeric_limits<float>::max());
    }
}

bool TextLayout::Fits(Vec2 room) const {
    return _extent.x <= room.x + Tolerance && _extent.y <= room.y + Tolerance;
}

void TextLayout::BreakLines(float maxWidth) {
    _lines.clear();
    _extent = {};
    for (size_t begin = 0; begin < _text.size(); begin = _lines.back().End + 1) {
        _lines.push_back(NextLine(begin, maxWidth));
        _extent.x = std::max(_extent.x, _lines.back().Width * _size);
        _extent.y += _lineSpacing * _size;
    }
}

TextLayout::Line TextLayout::NextLine(size_t begin, float maxWidth) const {
    Line line{begin, begin, 0};
    Line upToLastWord = line;
    for (; line.End < _text.size() && _text[line.End] != U'\n'; ++line.End) {
        if (IsBreakAt(_text, line.End))
            upToLastWord = line;
        line.Width += Kerning(begin, line.End) + _font.Advance(_text[line.End]);
        if (line.Width > maxWidth && upToLastWord.End > begin)
            return upToLastWord;
    }
    return line;
}

float TextLayout::Kerning(size_t lineBegin, size_t index) const {
    return index > lineBegin ? _font.Kerning(_text[index - 1], _text[index]) : 0;
}

void TextLayout::Place(Vec2 origin, Vec2 room, Vec2 alignment) {
    _glyphs.clear();
    const float top = origin.y + _extent.y + (room.y - _extent.y) * alignment.y;
    // Capitals stand in the middle of their line, so a caption looks centred on its button.
    float baseline = top - (_lineSpacing + _font.CapHeight()) * _size / 2;
    for (const Line& line : _lines) {
        float pen = origin.x + (room.x - line.Width * _size) * alignment.x;
        for (size_t index = line.Begin; index < line.End; ++index) {
            pen += Kerning(line.Begin, index) * _size;
            if (_text[index] != U' ')
                _glyphs.push_back({_text[index], {pen, baseline}});
            pen += _font.Advance(_text[index]) * _size;
        }
        baseline -= _lineSpacing * _size;
    }
}

} // namespace engine
