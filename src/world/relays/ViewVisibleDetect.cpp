/*
 * Looks up the nearest view afresh at each change of visibility and tells it; without a view the
 * change is ignored.
 */
#include "world/relays/ViewVisibleDetect.h"

#include "engine/scene/SceneObject.h"
#include "world/View.h"

namespace game {

void ViewVisibleDetect::OnBecameVisible() {
    if (View* view = Object().GetComponentInParent<View>())
        view->OnVisible(*this);
}

void ViewVisibleDetect::OnBecameInvisible() {
    if (View* view = Object().GetComponentInParent<View>())
        view->OnInvisible(*this);
}

} // namespace game
