/*
 * Converts the cloud record to and from JSON through `ProgressJson`; a failed read discards the
 * half-filled record.
 */
#include "progress/cloud/PlayerCloudData.h"

#include "progress/prefs/ProgressJson.h"

namespace game {

std::optional<PlayerCloudData> PlayerCloudData::FromJson(const std::string& text) {
    PlayerCloudData record;
    return ProgressJson::Read(text, record) ? std::optional(record) : std::nullopt;
}

std::string PlayerCloudData::ToJson() const {
    return ProgressJson::Write(*this);
}

} // namespace game
