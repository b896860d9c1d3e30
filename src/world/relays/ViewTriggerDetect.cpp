/*
 * Passes trigger enters and exits on to the parent view once Admit has let them through; a null
 * from Admit drops the report.
 */
#include "world/relays/ViewTriggerDetect.h"

#include "world/View.h"

namespace game {

void ViewTriggerDetect::OnTriggerEnter(engine::Collider& otherCollider) {
    if (View* other = Admit(otherCollider, Phase::Enter))
        ParentView().OnRendererTriggerEnter(*this, otherCollider, *other);
}

void ViewTriggerDetect::OnTriggerExit(engine::Collider& otherCollider) {
    if (View* other = Admit(otherCollider, Phase::Exit))
        ParentView().OnRendererTriggerExit(*this, otherCollider, *other);
}

} // namespace game
