/*
 * Sizes and lines up the children of an object along one axis. Arrange collects the members, sizes
 * them, fits the group to their extent and only then places them, since their places depend on the
 * group's final size. Members with content of their own are arranged during the sizing, so their
 * sizes are known when the room is shared out.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Leaves alone a member that follows its own content along that axis.
void Resize(RectTransform& member, int axis, float length) {
    const auto* element = member.Object().GetComponent<LayoutElement>();
    if (element && element->FittedAxes()[axis])
        return;
    Vec2 size = member.Size();
    size[axis] = length;
    member.SetSize(size);
}

void Arrange(const RectTransform& member) {
    if (auto* element = member.Object().GetComponent<LayoutElement>())
        element->ArrangeIfNeeded();
}

} // namespace

void LayoutGroup::Load(Fields& fields) {
    LayoutElement::Load(fields);
    fields.Read("Direction", _direction);
    fields.Read("Spacing", _spacing);
    fields.Read("Padding", _padding);
    fields.Read("Align", _alignment);
    fields.Read("MinSize", _minSize);
    fields.Read("Stretches", _stretches);
    _childrenChanged = RectTransform().ChildrenChanged.Listen([this] { Invalidate(); });
}

void LayoutGroup::Arrange() {
    const Members members = CollectMembers();
    SizeMembers(members);
    FitTo(glm::max(ContentSize(members) + _padding.Total(), _minSize));
    PlaceMembers(members);
}

LayoutGroup::Members LayoutGroup::CollectMembers() const {
    Members members;
    for (const SceneObject* child : Object().Children()) {
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (rect && child->IsActive() && !rect->IgnoresLayout())
            members.push_back(rect);
    }
    return members;
}

void LayoutGroup::SizeMembers(const Members& members) const {
    // One spacing is added up front because the loop takes one off for each member, though n
    // members have n - 1 gaps: with room 300, spacing 10 and members of 100 and 50, 310 - 110 - 60
    // leaves 140.
    float leftOver = Room()[Along()] + _spacing;
    float growingCount = 0;
    for (engine::RectTransform* member : members) {
        // With joined anchors a member keeps its size when the group itself is fitted later.
        member->SetAnchor(Vec2(0.5f));
        if (_stretches)
            Resize(*member, Across(), Room()[Across()]);
        engine::Arrange(*member);
        leftOver -= _spacing + (member->Grows() ? 0 : member->Size()[Along()]);
        growingCount += member->Grows() ? 1.0f : 0.0f;
    }
    for (engine::RectTransform* member : members) {
        if (member->Grows()) {
            // Growing members share equally, and get zero when the others already take up the
            // room. The count is at least 1 here.
            Resize(*member, Along(), std::max(leftOver, 0.0f) / growingCount);
            engine::Arrange(*member);
        }
    }
}

Vec2 LayoutGroup::ContentSize(const Members& members) const {
    Vec2 size(0);
    for (const engine::RectTransform* member : members) {
        size[Along()] += member->Size()[Along()] + (member == members.front() ? 0 : _spacing);
        size[Across()] = std::max(size[Across()], member->Size()[Across()]);
    }
    return size;
}

void LayoutGroup::PlaceMembers(const Members& members) const {
    const Vec2 origin = RectTransform().LocalRect().Min() + _padding.Min;
    const float length = ContentSize(members)[Along()];
    const float start = origin[Along()] + (Room()[Along()] - length) * _alignment.Point[Along()];
    float covered = 0;
    for (engine::RectTransform* member : members) {
        const Vec2 size = member->Size();
        Vec2 corner = origin + (Room() - size) * _alignment.Point;
        // A column starts at the top while y runs upwards: without spacing, heights 60 and 40 make
        // the length 100 and put the corners at 100 - 0 - 60 = 40 and 100 - 60 - 40 = 0 above the
        // start.
        corner[Along()] = start + (_direction == Direction::Horizontal ? covered : length - covered - size.y);
        member->PlaceCorner(corner);
        covered += size[Along()] + _spacing;
    }
}

} // namespace engine
