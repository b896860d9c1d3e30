/*
 * Turns log messages into stored text lines that a test can search by substring.
 */
#include "support/LogCapture.h"

engine::Log::Sink LogCapture::Sink() {
    // The sink holds a bare `this`, so the capture must stay in place and outlive the log it
    // feeds.
    return [this](engine::LogLevel level, std::string_view message) {
        LogLines.push_back(fmt::format("[{}] {}", engine::LevelName(level), message));
    };
}

std::vector<std::string> LogCapture::Logged(std::string_view text) const {
    std::vector<std::string> lines = LogLines;
    std::erase_if(lines, [text](const std::string& line) { return line.find(text) == std::string::npos; });
    return lines;
}
