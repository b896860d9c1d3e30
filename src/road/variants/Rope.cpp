/*
 * Copies a rope's description from the scene's data into its members and does nothing further with
 * it. The quoted names are the keys of that data, so a key renamed here has to be renamed in the
 * data as well.
 */
#include "road/variants/Rope.h"

#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

namespace game {

void Rope::Load(engine::Fields& fields) {
    fields.Read("SegmentSprites", SegmentSprites);
    fields.Read("SegmentSelection", SegmentSelection);
    fields.Read("LineOverflow", LineOverflow);
    fields.Read("UseBendLimit", UseBendLimit);
    fields.Read("BendLimit", BendLimit);
    fields.Read("HangFirstSegment", HangFirstSegment);
    fields.Read("FirstSegmentAnchor", FirstSegmentAnchor);
    fields.Read("HangLastSegment", HangLastSegment);
    fields.Read("LastSegmentAnchor", LastSegmentAnchor);
    fields.Read("BreakableJoints", BreakableJoints);
    fields.Read("BreakForce", BreakForce);
    fields.Read("OverlapFactor", OverlapFactor);
    fields.Read("Nodes", Nodes);
    fields.Read("EnablePhysics", EnablePhysics);
}

} // namespace game
