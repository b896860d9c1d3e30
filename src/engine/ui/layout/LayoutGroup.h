#pragma once

#include <vector>

#include "engine/ui/layout/LayoutElement.h"

namespace engine {

/// Lines up its active children, from the left or from the top. They keep their sizes unless they grow, or the group
/// stretches them across. Fields: "Direction", "Spacing", "Padding", "Align", "Stretches", "Fit" and "MinSize".
class LayoutGroup final : public LayoutElement {
public:
    void Load(Fields& fields) override;

private:
    using Members = std::vector<engine::RectTransform*>;

    void Arrange() override;
    Members CollectMembers() const;
    void SizeMembers(const Members& members) const;
    void PlaceMembers(const Members& members) const;
    Vec2 ContentSize(const Members& members) const;
    Vec2 Room() const { return RectTransform().Size() - _padding.Total(); }
    int Along() const { return static_cast<int>(_direction); }
    int Across() const { return 1 - Along(); }

    Direction _direction = Direction::Horizontal;
    float _spacing = 0;
    Insets _padding;
    Alignment _alignment;
    Vec2 _minSize{0};
    bool _stretches = false;
    Connection _childrenChanged;
};

} // namespace engine
