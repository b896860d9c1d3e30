#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/animation/AnimationTrack.h"

namespace engine {

/// An animator's parameters by name; a bool is 0 or 1.
using AnimationParameters = std::map<std::string, int, std::less<>>;

/// One state of an `Animator`: when it is chosen, and what it plays.
struct AnimationClip {
    void Load(Fields& fields);
    /// A parameter that was never set counts as 0.
    bool Matches(const AnimationParameters& parameters) const;

    AnimationParameters Conditions;
    std::string Trigger; ///< when set, the clip plays once on that trigger and at no other time
    float Duration = 1;
    bool Loops = true; ///< otherwise it holds its last pose
    std::vector<AnimationTrack> Tracks;
};

} // namespace engine
