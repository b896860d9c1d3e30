#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "services/achievements/AchievementData.h"

namespace game {

/// The active rows of the settings, sorted by event name; the rows of one event keep their order.
class AchievementCatalogue final {
public:
    static constexpr int MIN_ACHIEVEMENT_LEVEL = 1;

    explicit AchievementCatalogue(std::vector<AchievementData> rows);

    std::span<const AchievementData> Rows() const { return _rows; }
    std::span<const AchievementData> RowsOf(std::string_view eventName) const;
    /// 0 for an event without rows.
    int MaxLevel(std::string_view eventName) const;
    /// The nearest level that the event has room for.
    int ClampLevel(std::string_view eventName, int level) const;
    /// Null when that level is not configured.
    const AchievementData* Find(std::string_view eventName, int level) const;

private:
    std::vector<AchievementData> _rows;
};

} // namespace game
