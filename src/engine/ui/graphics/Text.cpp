/*
 * Builds the string to show from a key or a format and the value, shapes it into lines and hands
 * the glyphs to the painter. A change of value or language only marks the layout as stale. Arrange
 * later shapes the text and fits the rectangle, and FinishLayout places the glyphs once that
 * rectangle is final.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/Engine.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/ReplaceAll.h"
#include "engine/text/TextTables.h"
#include "engine/text/Utf8.h"

namespace engine {

void Text::Load(Fields& fields) {
    LayoutElement::Load(fields);
    const Font& font = GetEngine().Renderer().Font();
    _layout.emplace(font);
    if (const auto key = fields.Take("Key"))
        LoadKey(*key);
    fields.Read("Format", _format);
    fields.Read("Value", _value);

    fields.Require("Size", _options.Size);
    // Set before the optional read, so that a text without a minimum of its own has its full size
    // as the minimum.
    _options.MinSize = _options.Size;
    _options.LineSpacing = font.LineHeight();
    fields.Read("MinSize", _options.MinSize);
    fields.Read("LineSpacing", _options.LineSpacing);
    fields.Read("Wraps", _options.Wraps);
    fields.Read("Align", _alignment);
    fields.Read("MaxWidth", _maxWidth);

    if (engine::Color color; fields.Read("Color", color))
        SetColor(color);
    fields.Read("Outline", _outlineWidth);
    fields.Read("OutlineColor", _outlineColor);
}

void Text::LoadKey(const DataNode& key) {
    TextTables& texts = GetEngine().Texts();
    _key = key.Text();
    if (!texts.HasKey(_key))
        key.Fail(fmt::format("there is no text {}", _key));
    _languageChanged = texts.LanguageChanged.Listen([this] { Invalidate(); });
}

void Text::SetValue(const std::string& value) {
    // An unchanged value asks for no new layout.
    if (value == _value)
        return;
    _value = value;
    Invalidate();
}

std::string Text::Shown() const {
    if (_key.empty() && _format.empty())
        return _value;
    std::string shown = _key.empty() ? _format : GetEngine().Texts().Localize(_key);
    ReplaceAll(shown, "{0}", _value);
    return shown;
}

void Text::Arrange() {
    // The flags pick per axis: a fitted width may grow to the maximum width and a fitted height
    // practically without bound, while an axis that is not fitted keeps the rectangle's size.
    const Vec2 room = glm::mix(RectTransform().Size(), Vec2(_maxWidth, Unbounded), FittedAxes());
    _layout->Shape(DecodeUtf8(Shown()), _options, room);
    FitTo(glm::min(_layout->Extent(), room));
}

void Text::FinishLayout() {
    const Rect rect = RectTransform().LocalRect();
    _layout->Place(rect.Position, rect.Size, _alignment.Point);
    if (!_layout->Fits(rect.Size))
        GetEngine().Log().Warning("Text->FinishLayout. \"{}\" takes {} and does not fit into {} at {}", Shown(),
                                  _layout->Extent(), rect.Size, Object().Path());
}

void Text::Paint(Painter& painter, engine::Color tint) const {
    if (!painter.IsVisible(RectTransform().LocalRect()))
        return;
    // The outline fades with the text: its alpha of 0.8 under a text of alpha 0.5 becomes 0.4,
    // before the tint.
    const engine::Color outline = _outlineColor.WithAlpha(_outlineColor.A * Color().A);
    painter.DrawGlyphs({_layout->Glyphs(), _layout->FontSize(), Color() * tint, _outlineWidth, outline * tint});
}

} // namespace engine
