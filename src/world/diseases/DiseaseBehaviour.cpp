/*
 * Fills a disease's movement settings and its idle steps from data fields, and refuses a step that
 * does not name exactly one axis.
 */
#include "world/diseases/DiseaseBehaviour.h"

#include "engine/data/Fields.h"

namespace game {

void DiseaseIdleStep::Load(engine::Fields& fields) {
    // Equal results mean that both or neither were given. `DiseaseMotion` relies on this: it reads
    // `Y` unchecked when `X` is empty.
    if (fields.Read("X", X) == fields.Read("Y", Y))
        fields.Node().Fail("a step has either \"X\" or \"Y\"");
    fields.Require("Duration", Duration);
    fields.Read("Ease", Ease);
}

void DiseaseBehaviour::Load(engine::Fields& fields) {
    fields.Read("StopRangeFactor", StopRangeFactor);
    fields.Read("StartRunRangeFactor", StartRunRangeFactor);
    fields.Read("DelayVisibleRun", DelayVisibleRun);
    fields.Read("RunDistanceFactor", RunDistanceFactor);
    fields.Read("RunDuration", RunDuration);
    fields.Read("AmplitudeX", AmplitudeX);
    fields.Read("AmplitudeY", AmplitudeY);
    fields.Read("IdleSteps", IdleSteps);
}

} // namespace game
