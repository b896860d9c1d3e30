/*
 * Reads a clip from its data node and tests whether an animator's parameters satisfy it. Bool and
 * number conditions are both stored as ints, so one equality test serves both.
 */
#include "engine/render/animation/AnimationClip.h"

#include <algorithm>

#include "engine/data/Fields.h"

namespace engine {

void AnimationClip::Load(Fields& fields) {
    if (const auto conditions = fields.Take("When")) {
        for (const DataNode& entry : conditions->Entries())
            Conditions[entry.Key()] = entry.IsNumber() ? entry.As<int>() : entry.As<bool>();
    }
    fields.Read("Trigger", Trigger);
    fields.Read("Duration", Duration);
    if (Duration <= 0)
        fields.Node().Fail("\"Duration\" must be positive");
    fields.Read("Loop", Loops);
    // Needs `Trigger` to be read already: a triggered clip never wraps to its start, whatever
    // "Loop" says.
    Loops = Loops && Trigger.empty();
    fields.Read("Tracks", Tracks);
}

bool AnimationClip::Matches(const AnimationParameters& parameters) const {
    // A clip without conditions always matches, so it can serve as a fallback behind the others.
    return std::ranges::all_of(Conditions, [&](const auto& condition) {
        const auto found = parameters.find(condition.first);
        return (found == parameters.end() ? 0 : found->second) == condition.second;
    });
}

} // namespace engine
