#pragma once

#include "world/relays/ViewContactRelay.h"

namespace game {

/// Relays the trigger contacts of its object.
class ViewTriggerDetect final : public ViewContactRelay {
public:
    ViewTriggerDetect() : ViewContactRelay("ViewTriggerDetect") {}

    void OnTriggerEnter(engine::Collider& otherCollider) override;
    void OnTriggerExit(engine::Collider& otherCollider) override;
};

} // namespace game
