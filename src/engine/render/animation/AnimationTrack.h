#pragma once

#include <vector>

#include "engine/render/Ramp.h"

namespace engine {

class Fields;
class SceneObject;
class Sprite;

/// How far an animation takes an object from its resting state.
struct AnimationPose {
    Vec2 Position{0};    ///< added
    float Rotation = 0;  ///< added
    Vec2 Scale{1};       ///< multiplied
    engine::Color Color; ///< multiplied
};

AnimationPose LerpUnclamped(const AnimationPose& from, const AnimationPose& to, float fraction);

/// What one clip does to one object. Key times are fractions of the clip.
struct AnimationTrack {
    void Load(Fields& fields);
    AnimationPose PoseAt(float fraction) const;

    SceneObject* Target = nullptr;
    bool IsSmooth = true;
    Ramp<Vec2> Position{Vec2(0)};
    Ramp<float> Rotation{0};
    Ramp<Vec2> Scale{Vec2(1)};
    Gradient Colors;
    Ramp<float> Alpha{1};
    std::vector<const Sprite*> Frames; ///< shown in turn, each for an equal part of the clip
};

} // namespace engine
