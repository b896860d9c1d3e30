/*
 * Turns one track's ramps into a pose at a given fraction of its clip, and blends two poses field
 * by field. The animator samples the former and uses the latter while one clip takes over from
 * another.
 */
#include "engine/render/animation/AnimationTrack.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {

AnimationPose LerpUnclamped(const AnimationPose& from, const AnimationPose& to, float fraction) {
    return {LerpUnclamped(from.Position, to.Position, fraction), LerpUnclamped(from.Rotation, to.Rotation, fraction),
            LerpUnclamped(from.Scale, to.Scale, fraction), LerpUnclamped(from.Color, to.Color, fraction)};
}

void AnimationTrack::Load(Fields& fields) {
    // The node's owner is the target unless the data names another object.
    Target = fields.Node().Owner();
    fields.Read("Target", Target);
    fields.Read("Smooth", IsSmooth);
    fields.Read("Position", Position);
    fields.Read("Rotation", Rotation);
    fields.Read("Scale", Scale);
    fields.Read("Color", Colors);
    fields.Read("Alpha", Alpha);
    fields.Read("Frames", Frames);
}

AnimationPose AnimationTrack::PoseAt(float fraction) const {
    Color color = Colors.Evaluate(fraction, IsSmooth);
    // Both sources of alpha multiply: 0.5 from the gradient and 0.5 from the ramp give 0.25.
    color.A *= Alpha.Evaluate(fraction, IsSmooth);
    return {Position.Evaluate(fraction, IsSmooth), Rotation.Evaluate(fraction, IsSmooth),
            Scale.Evaluate(fraction, IsSmooth), color};
}

} // namespace engine
