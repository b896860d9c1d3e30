#pragma once

#include <nlohmann/json_fwd.hpp>

namespace playtest {

class Session;

/// What the script line `state` prints, and `until` compares.
nlohmann::ordered_json ReportState(Session& session);

/// What the script line `stats` prints: the frames since the last report, and what is alive now.
nlohmann::ordered_json ReportStats(Session& session);

/// What the script line `pools` prints: for each pool, the copies that it has made and the most that were out at once.
nlohmann::ordered_json ReportPools(Session& session);

} // namespace playtest
