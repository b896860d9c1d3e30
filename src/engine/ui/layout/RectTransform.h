#pragma once

#include <array>
#include <optional>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A rectangle that is tied to its parent's by two anchors, and puts its object at its pivot. Anchors and pivot are
/// fractions of a rectangle from its bottom left. The "position" of the object in data is the anchored position.
/// Fields: "Size", "Anchor", "AnchorMax", "Pivot" or else "Margins"; "Grows" and "IgnoresLayout" for a layout group.
/// With neither a size nor an anchor it fills its parent.
class RectTransform final : public Component {
public:
    /// The object's own, or else a new one that fills the parent.
    static RectTransform& Of(SceneObject& object);

    /// Null outside a canvas and for the canvas itself.
    RectTransform* Parent() const { return _parent.Get(); }

    /// From the point between the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// How much larger it is than the span between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    Vec2 Anchor() const { return (_anchorMin + _anchorMax) * 0.5f; }
    /// Ties it to one point of its parent.
    void SetAnchor(Vec2 anchor);
    void SetPivot(Vec2 pivot);
    /// Moves it so that its bottom left corner is at a point of its parent's space.
    void PlaceCorner(Vec2 corner);

    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const { return {-_pivot * _size, _size}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The point of its own space that is seen at a world point; none while it is scaled or turned to nothing.
    std::optional<Vec2> ToLocal(Vec2 world) const;
    bool Contains(Vec2 world) const;

    /// It shares the room that the other children of a layout group leave.
    bool Grows() const { return _grows; }
    bool IgnoresLayout() const { return _ignoresLayout; }
    /// Arranges every layout group and fitted text at or below it now, inactive ones included.
    void RebuildLayout();

    Event<> Resized;
    /// A child came, went, changed places or changed size.
    Event<> ChildrenChanged;

    void Load(Fields& fields) override;
    void OnEnable() override { NotifyParent(); }
    void OnDisable() override { NotifyParent(); }
    void OnReparented() override;

private:
    void Attach();
    Rect ParentRect() const;
    Vec2 AnchorSpan() const { return ParentRect().Size * (_anchorMax - _anchorMin); }
    Vec2 AnchorPoint() const;
    void Refresh();
    void RefreshChildren() const;
    void NotifyParent() const;

    Ref<RectTransform> _parent;
    Vec2 _anchorMin{0};
    Vec2 _anchorMax{1};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
    Vec2 _size{0};
    bool _grows = false;
    bool _ignoresLayout = false;
};

} // namespace engine
