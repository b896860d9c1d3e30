/*
 * Derives a rectangle's place and size from its parent's and keeps both up to date. The setters
 * store an input and call Refresh, which moves the object and, when the size has changed,
 * refreshes the children and then tells the listeners and the parent. Attach finds the parent
 * rectangle, adding one to the parent object if it is missing inside a canvas, and so runs after
 * the inputs have been read.
 */
#include "engine/ui/layout/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/Alignment.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>())
        return *existing;
    auto& added = object.AddComponent<RectTransform>();
    added._anchoredPosition = object.Transform().LocalPosition();
    added.Attach();
    return added;
}

void RectTransform::Load(Fields& fields) {
    _anchoredPosition = Transform().LocalPosition();
    if (Insets margins; fields.Read("Margins", margins)) {
        // Margins are kept as a size and an offset: left 10 and right 30 make the width 40 less
        // than the parent's and move the middle by (10 - 30) / 2 = -10.
        _sizeDelta = -margins.Total();
        _anchoredPosition += (margins.Min - margins.Max) * 0.5f;
    } else {
        Alignment anchor;
        Alignment pivot;
        const bool hasSize = fields.Read("Size", _sizeDelta);
        // A size alone also joins the anchors, at the middle by default, since it would otherwise
        // be added to the parent's size.
        if (fields.Read("Anchor", anchor) || hasSize)
            _anchorMin = _anchorMax = anchor.Point;
        if (fields.Read("AnchorMax", anchor))
            _anchorMax = anchor.Point;
        fields.Read("Pivot", pivot);
        _pivot = pivot.Point;
    }
    fields.Read("Grows", _grows);
    fields.Read("IgnoresLayout", _ignoresLayout);
    Attach();
}

void RectTransform::OnReparented() {
    // Called twice on purpose: here the old parent hears that it loses a child, and after Attach
    // has replaced the pointer the new one hears that it gains it.
    NotifyParent();
    Attach();
    NotifyParent();
}

void RectTransform::Attach() {
    SceneObject* parent = Object().Parent();
    const bool isInsideRect = parent && parent->GetComponentInParent<RectTransform>();
    _parent = isInsideRect ? &Of(*parent) : nullptr;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::SetAnchor(Vec2 anchor) {
    _anchorMin = _anchorMax = anchor;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refresh();
    // The pivot is the origin of the space the children are placed in, so they must move even
    // though Refresh skips them while the size is unchanged.
    RefreshChildren();
}

void RectTransform::PlaceCorner(Vec2 corner) {
    SetAnchoredPosition(corner + _pivot * _size - AnchorPoint());
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    const auto corner = [this](float x, float y) { return Transform().TransformPoint(Vec3(x, y, 0)); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

std::optional<Vec2> RectTransform::ToLocal(Vec2 world) const {
    const glm::mat2 onScreen(Transform().Matrix());
    // A determinant of zero, or one that is not a normal number, gives no usable inverse.
    if (!std::isnormal(glm::determinant(onScreen)))
        return std::nullopt;
    return glm::inverse(onScreen) * (world - Vec2(Transform().Position()));
}

bool RectTransform::Contains(Vec2 world) const {
    const auto local = ToLocal(world);
    return local && LocalRect().Contains(*local);
}

void RectTransform::RebuildLayout() {
    const std::vector elements = Object().GetComponentsInChildren<LayoutElement>();
    // All are marked before the first is arranged, because a group arranges its members too and
    // ArrangeIfNeeded skips those that are not marked.
    for (LayoutElement* element : elements)
        element->Invalidate();
    for (LayoutElement* element : elements)
        element->ArrangeIfNeeded();
}

Rect RectTransform::ParentRect() const {
    return _parent ? _parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Position + parent.Size * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::Refresh() {
    Transform().SetLocalPosition(AnchorPoint() + _anchoredPosition);
    const Vec2 size = AnchorSpan() + _sizeDelta;
    // The new size is stored before children and listeners read it, and stopping at an equal size
    // ends the chain of updates.
    if (size == std::exchange(_size, size))
        return;
    RefreshChildren();
    Resized.Raise();
    NotifyParent();
}

void RectTransform::RefreshChildren() const {
    for (const SceneObject* child : Object().Children()) {
        // A child that has not been loaded yet has no parent, and will place itself.
        if (auto* rect = child->GetComponent<RectTransform>(); rect && rect->Parent())
            rect->Refresh();
    }
}

void RectTransform::NotifyParent() const {
    if (_parent && !_ignoresLayout)
        _parent->ChildrenChanged.Raise();
}

} // namespace engine
