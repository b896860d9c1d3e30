#pragma once

#include <algorithm>

#include "vehicle/status/PlayerStatus.h"

namespace game {

/// The timed effects that the player is under. `PlayerDataController` adds them; each leaves when its time is up.
struct PlayerStatusesListData {
    PlayerStatus::List StatusesList;

    bool IsActiveStatus(PlayerStatusId statusId) const {
        return std::ranges::any_of(StatusesList,
                                   [&](const auto& status) { return status->PlayerStatusId() == statusId; });
    }
};

} // namespace game
