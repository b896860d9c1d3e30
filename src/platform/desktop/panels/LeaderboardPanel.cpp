/*
 * Turns a span of scores into rows of formatted text and shows the panel. Places and the best mark
 * follow from position alone, so the caller has to sort the scores.
 */
#include "platform/desktop/panels/LeaderboardPanel.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/text/ReplaceAll.h"

namespace platform {

namespace {

/// As "1 234 567", like the game's own counters.
std::string GroupedDigits(int number) {
    // Scores must not be negative: as unsigned, -1 would read 4 294 967 295.
    std::string text = fmt::format("{}", fmt::group_digits(static_cast<unsigned>(number)));
    engine::ReplaceAll(text, ",", " ");
    return text;
}

/// Empty for a time that no calendar holds.
std::string LocalDate(std::time_t time) {
    constexpr int FirstYear = 1900;
    std::tm date{};
    // Months count from 0 and years from 1900: month 2 and year 124 on day 5 give "05.03.2024".
    return localtime_r(&time, &date)
               ? fmt::format("{:02}.{:02}.{}", date.tm_mday, date.tm_mon + 1, date.tm_year + FirstYear)
               : "";
}

} // namespace

void LeaderboardPanel::Show(std::span<const ScoreEntry> scores) {
    _rows.Clear();
    for (const ScoreEntry& entry : scores) {
        Row& row = _rows.Add();
        // The count already includes the row just added, so the first has place 1.
        row.IsBest.Set(_rows.Count() == 1);
        row.Place.Set(std::to_string(_rows.Count()));
        row.Score.Set(GroupedDigits(entry.Score));
        row.Date.Set(LocalDate(entry.Time));
    }
    IsShow.Set(true);
}

} // namespace platform
