/*
 * Looks up the object's rect transform on each enable and starts a routine that rebuilds its
 * layout two frames later; an object without one gets an error in the log and no routine.
 */
#include "screens/appear/LayoutRebuilerView.h"

#include "engine/Engine.h"
#include "engine/routine/Routines.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/RectTransform.h"

namespace game {
namespace {

engine::Routine RebuildLayoutGroups(engine::RectTransform& element) {
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    element.RebuildLayout();
}

} // namespace

void LayoutRebuilerView::OnEnable() {
    // Checked here because the routine takes a reference and has no null case.
    if (auto* element = Object().GetComponent<engine::RectTransform>())
        GetEngine().Routines().Start(*this, RebuildLayoutGroups(*element));
    else
        GetEngine().Log().Error("LayoutRebuilderComponent. Trying to rebuild non-RectTransform object! name:  {}",
                                Object().Name());
}

} // namespace game
