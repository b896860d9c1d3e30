/*
 * Filters contact reports before they reach the parent view, which Start finds once. Admit checks
 * for that view, for repeats within the frame, for ignored layers and for a missing parent, and
 * then returns the other object's nearest view, which may still be null.
 */
#include "world/relays/ViewContactRelay.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/SceneObject.h"
#include "world/View.h"

namespace game {

void ViewContactRelay::Load(engine::Fields& fields) {
    fields.Read("ignoredMasks", _ignoredMasks);
}

void ViewContactRelay::Start() {
    _parentView = Object().GetComponentInParent<View>();
    if (_parentView)
        return;
    const engine::SceneObject* parent = Object().Parent();
    GetEngine().Log().Error("{}->Start. Error: _parentView == null!. parentName: {}", _className,
                            parent ? parent->Name() : "");
}

View* ViewContactRelay::Admit(const engine::Collider& other, Phase phase) {
    const engine::SceneObject& object = other.Object();
    // A report is recorded here even if a later check drops it, so its repeats in the same frame
    // end at this line.
    if (!_parentView || !IsFirstInFrame({object.InstanceId(), phase}))
        return nullptr;
    if (_ignoredMasks.Contains(object.Layer()) || !object.Parent())
        return nullptr;
    return object.GetComponentInParent<View>();
}

bool ViewContactRelay::IsFirstInFrame(Handled report) {
    const std::int64_t frame = GetEngine().Clock().FrameCount();
    // The first report of a new frame empties the list. Within one frame an enter and an exit of
    // the same object both pass, but a second enter does not.
    if (std::exchange(_handledFrame, frame) != frame)
        _handled.clear();
    if (std::ranges::count(_handled, report) > 0)
        return false;
    _handled.push_back(report);
    return true;
}

} // namespace game
