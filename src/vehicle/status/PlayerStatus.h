#pragma once

#include <memory>
#include <vector>

#include "vehicle/status/PlayerStatusId.h"

namespace game {

/// An effect that the player is under for a while.
class PlayerStatus {
public:
    using List = std::vector<std::unique_ptr<PlayerStatus>>;

    explicit PlayerStatus(List& statusesList) : _statusesList(statusesList) {}
    virtual ~PlayerStatus() = default;
    PlayerStatus(const PlayerStatus&) = delete;
    PlayerStatus& operator=(const PlayerStatus&) = delete;

    virtual game::PlayerStatusId PlayerStatusId() const = 0;
    /// At most one status of this id may be in the list.
    virtual bool IsOnce() const = 0;

    /// Leaves the list, which destroys the status. Does nothing to a status that is not in it.
    void Kill() {
        std::erase_if(_statusesList, [this](const auto& status) { return status.get() == this; });
    }

private:
    List& _statusesList;
};

} // namespace game
