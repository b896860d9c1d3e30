/*
 * Keeps the text of logged messages, without their level, so that a test can count lines by
 * substring.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

/// Stands in for a log and keeps its lines.
struct RecordingLog {
    operator engine::Log&() { return Log; }

    auto Count(std::string_view part) const {
        return std::ranges::count_if(Lines, [part](const std::string& line) { return line.find(part) != line.npos; });
    }

    std::vector<std::string> Lines;
    // Declared after `Lines`, because its sink writes there: the lines are built before the log
    // and destroyed after it.
    engine::Log Log{[this](engine::LogLevel, std::string_view line) { Lines.emplace_back(line); }};
};
