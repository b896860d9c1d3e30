/*
 * Applies one operation to the bodies of a group, and keeps the state recorded in Add so that
 * Restore can put it back.
 */
#include "vehicle/BodyGroup.h"

#include "engine/physics/RigidBody.h"

namespace game {

void BodyGroup::Add(const std::vector<engine::RigidBody*>& bodies) {
    for (engine::RigidBody* body : bodies) {
        // Checking before each insertion also catches a body listed twice in one call.
        if (std::ranges::count(_members, body, &Member::Body) == 0)
            _members.push_back({body, BodyData::Of(*body)});
    }
}

bool BodyGroup::IsAnyTouching(engine::LayerMask layers) const {
    return std::ranges::any_of(_members, [=](const Member& member) { return member.Body->IsTouchingLayers(layers); });
}

// An empty group gives true here but false in IsAnyTouching, so a caller that may have no bodies
// must allow for both.
bool BodyGroup::AreAllTouching(engine::LayerMask layers) const {
    return std::ranges::all_of(_members, [=](const Member& member) { return member.Body->IsTouchingLayers(layers); });
}

void BodyGroup::SetSimulated(bool isSimulated) const {
    for (const Member& member : _members)
        member.Body->SetSimulated(isSimulated);
}

void BodyGroup::Restore() const {
    for (const Member& member : _members)
        member.Rest.Restore(*member.Body);
}

} // namespace game
