#pragma once

#include <string>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextLayout.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

class DataNode;

/// Shows its "Value", or the text of its "Key" in the current language. In that text, or in a "Format", the value
/// stands for "{0}". It shrinks from "Size" to "MinSize" to fit its rectangle, and below that as far as a line too wide
/// for it needs, such as a long number; it warns in the log when it is still too tall.
/// Further fields: "Color", "Outline" (a width), "OutlineColor", "Align", "Wraps", "LineSpacing" (ems), "Fit", and
/// "MaxWidth" for a fitted width.
class Text final : public LayoutElement, public Graphic {
public:
    void SetValue(const std::string& value);
    /// What the player reads.
    std::string Shown() const;

    void Load(Fields& fields) override;
    void FinishLayout() override;
    void Paint(Painter& painter, engine::Color tint) const override;

private:
    static constexpr float Unbounded = 1e6f;

    void LoadKey(const DataNode& key);
    void Arrange() override;

    std::string _key;
    std::string _format;
    std::string _value;
    TextLayout::Options _options;
    Alignment _alignment;
    float _maxWidth = Unbounded;
    float _outlineWidth = 0;
    engine::Color _outlineColor;
    std::optional<TextLayout> _layout;
    Connection _languageChanged;
};

} // namespace engine
