#pragma once

#include <vector>

#include "platform/Leaderboards.h"
#include "platform/desktop/panels/LeaderboardPanel.h"
#include "platform/desktop/play/LocalRecord.h"

namespace platform {

class DesktopPanels;
class Replies;
class TrustedClock;
struct DesktopSettings;

/// One stored list of the best scores made on this computer, whichever leaderboard they are sent to.
class LocalLeaderboards final : public Leaderboards {
public:
    LocalLeaderboards(DesktopPanels& panels, Replies& replies, const DesktopSettings& settings,
                      const TrustedClock& clock, engine::Storage& storage, engine::Log& log);

    void SubmitScore(std::string_view leaderboardId, int score) override;
    void ShowAll(ResultCallback onResult) override;

private:
    void KeepTheBest();

    LeaderboardPanel& _panel;
    Replies& _replies;
    const DesktopSettings& _settings;
    const TrustedClock& _clock;
    /// The best first.
    std::vector<ScoreEntry> _scores;
    LocalRecord _record;
};

} // namespace platform
