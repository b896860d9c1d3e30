/*
 * Brings a component's running state in line with its own switch and its object's, calling the
 * hooks on each change.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::Transform() const {
    return _object->Transform();
}

Engine& Component::GetEngine() const {
    return _object->GetEngine();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

void Component::EnsureConstructed(Container& container) {
    if (!std::exchange(_isConstructed, true))
        Construct(container);
}

void Component::Refresh() {
    if (_object->IsActiveInHierarchy() && !std::exchange(_isAwake, true))
        Awake();
    // Worked out after `Awake`, which may itself have switched the component or its object.
    const bool shouldRun = _isEnabled && _object->IsActiveInHierarchy();
    // The new state is stored before any hook runs, so a nested call compares against it and does
    // not repeat the hook.
    if (shouldRun == std::exchange(_isRunning, shouldRun))
        return;
    if (shouldRun) {
        GetEngine().Scene().Schedule(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Destroy() {
    if (_isAwake)
        OnDestroy();
    Expire();
}

} // namespace engine
