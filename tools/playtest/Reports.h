#pragma once

#include <nlohmann/json_fwd.hpp>

namespace playtest {

class Session;

/// What the script line `state` prints, and `until` compares.
nlohmann::ordered_json ReportState(Session& session);

/// What the script line `stats` prints: the frames since the last report, and what is alive now.
nlohmann::ordered_json ReportStats(Session& session);

} // namespace playtest
