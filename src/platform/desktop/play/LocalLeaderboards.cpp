/*
 * Keeps one sorted list of scores in memory and mirrors it to a JSON file. The record's reader
 * fills the list during construction, and the same trimming then runs on loaded and on newly
 * submitted scores, so the file and the panel get an ordered, bounded list.
 */
#include "platform/desktop/play/LocalLeaderboards.h"

#include <nlohmann/json.hpp>

#include "platform/TrustedClock.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/Replies.h"
#include "platform/desktop/panels/DesktopPanels.h"

namespace platform {

// The field names are the keys in the file; an entry lacking one makes the whole file count as
// unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ScoreEntry, Score, Time)

LocalLeaderboards::LocalLeaderboards(DesktopPanels& panels, Replies& replies, const DesktopSettings& settings,
                                     const TrustedClock& clock, engine::Storage& storage, engine::Log& log)
    : _panel(panels.Leaderboard),
      _replies(replies),
      _settings(settings),
      _clock(clock),
      _record(
          storage, "leaderboard.json",
          [this](const nlohmann::json& json) { _scores = json.get<std::vector<ScoreEntry>>(); }, log) {
    KeepTheBest();
}

void LocalLeaderboards::SubmitScore(std::string_view, int score) {
    _scores.push_back({score, _clock.Now()});
    KeepTheBest();
    _record.Write(_scores);
}

void LocalLeaderboards::ShowAll(ResultCallback onResult) {
    // The list is read when the reply runs, so scores submitted in between are shown too.
    _replies.Post([this, onResult] {
        _panel.Show(_scores);
        onResult({});
    });
}

void LocalLeaderboards::KeepTheBest() {
    std::erase_if(_scores, [](const ScoreEntry& entry) { return entry.Score <= 0; });
    // Stable, so of two equal scores the one submitted earlier stays ahead and survives the cut.
    std::ranges::stable_sort(_scores, std::greater(), &ScoreEntry::Score);
    _scores.resize(std::min<std::size_t>(_scores.size(), _settings.LeaderboardSize));
}

} // namespace platform
