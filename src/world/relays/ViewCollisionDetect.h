/*
 * Adds the enter, stay and exit listeners for collisions to the shared filtering, and gives the
 * base its name for error messages.
 */
#pragma once

#include "world/relays/ViewContactRelay.h"

namespace game {

/// Relays the collisions of its object.
class ViewCollisionDetect final : public ViewContactRelay {
public:
    ViewCollisionDetect() : ViewContactRelay("ViewCollisionDetect") {}

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};

} // namespace game
