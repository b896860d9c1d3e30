/*
 * Requests the current scene again when more than two fingers are down or a new touch lands on
 * this object's own collider.
 */
#include "world/scripts/Restart.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game {

void Restart::Load(engine::Fields& fields) {
    fields.Require("Camera", _camera);
}

void Restart::Update() {
    constexpr std::size_t mostFingers = 2;
    if (GetEngine().Input().AllTouches().size() > mostFingers || IsTapped())
        GetEngine().RequestScene(GetEngine().SceneName());
}

bool Restart::IsTapped() const {
    for (const engine::Touch& touch : GetEngine().Input().Touches()) {
        // Only the frame in which a finger lands counts, so holding it or sliding onto the object
        // does not restart.
        if (touch.Phase != engine::TouchPhase::Began)
            continue;
        // The search is limited to this object's layer, so colliders on other layers cannot hide
        // it. The collider found must still belong to this very object.
        const engine::Collider* collider = GetEngine().Physics().OverlapPoint(_camera->ScreenToWorld(touch.Position),
                                                                              engine::LayerMask::Of(Object().Layer()));
        if (collider && &collider->Object() == &Object())
            return true;
    }
    return false;
}

} // namespace game
