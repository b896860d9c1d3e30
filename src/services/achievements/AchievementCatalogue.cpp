/*
 * Prepares the rows once, so that those of one event lie side by side and a binary search can
 * return them as a span.
 */
#include "services/achievements/AchievementCatalogue.h"

#include <algorithm>

namespace game {

AchievementCatalogue::AchievementCatalogue(std::vector<AchievementData> rows) : _rows(std::move(rows)) {
    std::erase_if(_rows, [](const AchievementData& row) { return !row.isActive; });
    std::ranges::stable_sort(_rows, {}, &AchievementData::eventName);
}

// The span points into the catalogue's own rows and must not outlive it.
std::span<const AchievementData> AchievementCatalogue::RowsOf(std::string_view eventName) const {
    return std::ranges::equal_range(_rows, eventName, std::less(), &AchievementData::eventName);
}

int AchievementCatalogue::MaxLevel(std::string_view eventName) const {
    const auto rows = RowsOf(eventName);
    return rows.empty() ? 0 : std::ranges::max_element(rows, {}, &AchievementData::level)->level;
}

// With a top level of 3, level 0 becomes 1 and 5 becomes 3. An event without rows gives 1, for
// which Find then returns null.
int AchievementCatalogue::ClampLevel(std::string_view eventName, int level) const {
    return std::max(MIN_ACHIEVEMENT_LEVEL, std::min(level, MaxLevel(eventName)));
}

const AchievementData* AchievementCatalogue::Find(std::string_view eventName, int level) const {
    const auto rows = RowsOf(eventName);
    const auto row = std::ranges::find(rows, level, &AchievementData::level);
    return row == rows.end() ? nullptr : &*row;
}

} // namespace game
