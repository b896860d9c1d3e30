/*
 * Hands collision enters, stays and exits to the parent view, together with this relay and the
 * other party's view. A report first has to pass Admit: null drops it, and anything else also
 * guarantees that ParentView has a view to return.
 */
#include "world/relays/ViewCollisionDetect.h"

#include "world/View.h"

namespace game {

void ViewCollisionDetect::OnCollisionEnter(const engine::Collision& collision) {
    if (View* other = Admit(collision.Other, Phase::Enter))
        ParentView().OnRendererCollisionEnter(*this, collision, *other);
}

void ViewCollisionDetect::OnCollisionStay(const engine::Collision& collision) {
    if (View* other = Admit(collision.Other, Phase::Stay))
        ParentView().OnRendererCollisionStay(*this, collision, *other);
}

void ViewCollisionDetect::OnCollisionExit(const engine::Collision& collision) {
    if (View* other = Admit(collision.Other, Phase::Exit))
        ParentView().OnRendererCollisionExit(*this, collision, *other);
}

} // namespace game
