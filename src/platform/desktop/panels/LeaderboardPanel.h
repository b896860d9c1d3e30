#pragma once

#include <cstdint>
#include <span>

#include "engine/binding/Collection.h"
#include "platform/desktop/panels/Panel.h"

namespace platform {

struct ScoreEntry {
    int Score = 0;
    /// Seconds since 1970.
    std::int64_t Time = 0;
};

/// A list of scores with their places and dates.
class LeaderboardPanel final : public Panel {
public:
    /// The best first.
    void Show(std::span<const ScoreEntry> scores);

private:
    struct Row final : engine::DataContext {
        engine::Property<bool> IsBest{*this, "IsBest"};
        engine::TextProperty Place{*this, "TextPlace"};
        engine::TextProperty Score{*this, "TextScore"};
        engine::TextProperty Date{*this, "TextDate"};
    };

    engine::Collection<Row> _rows{*this, "Rows"};
};

} // namespace platform
