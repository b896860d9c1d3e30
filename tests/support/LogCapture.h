#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

/// Collects the lines of a game's log, as "[info] text".
struct LogCapture {
    std::vector<std::string> LogLines;

    engine::Log::Sink Sink();
    /// The lines that contain the text.
    std::vector<std::string> Logged(std::string_view text) const;
};
