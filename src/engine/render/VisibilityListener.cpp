/*
 * Checks once per late update whether the object's sprite is seen and calls a hook only when the
 * answer changes. An object without a `SpriteRenderer` counts as unseen.
 */
#include "engine/render/VisibilityListener.h"

#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void VisibilityListener::LateUpdate() {
    const SpriteRenderer* renderer = Object().GetComponent<SpriteRenderer>();
    Report(renderer != nullptr && renderer->IsVisible());
}

void VisibilityListener::Report(bool isVisible) {
    // The new state is stored before a hook runs.
    if (std::exchange(_isVisible, isVisible) == isVisible)
        return;
    isVisible ? OnBecameVisible() : OnBecameInvisible();
}

} // namespace engine
