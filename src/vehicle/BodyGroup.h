#pragma once

#include <vector>

#include "engine/scene/Layers.h"
#include "world/BodyData.h"

namespace game {

/// Bodies of one vehicle that are switched and reset together, each with the pose it had when it was added.
class BodyGroup final {
public:
    struct Member {
        engine::RigidBody* Body;
        BodyData Rest;
    };

    /// The bodies must have been loaded. One that is in the group already stays as it is.
    void Add(const std::vector<engine::RigidBody*>& bodies);
    const std::vector<Member>& Members() const { return _members; }

    bool IsAnyTouching(engine::LayerMask layers) const;
    bool AreAllTouching(engine::LayerMask layers) const;
    void SetSimulated(bool isSimulated) const;
    void Restore() const;

private:
    std::vector<Member> _members;
};

} // namespace game
