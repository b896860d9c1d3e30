/*
 * Formats each log line once, then hands the same text to the sink and after it to the listeners
 * of Written.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {

void WriteToStandardError(LogLevel level, std::string_view message) {
    std::fputs(fmt::format("[{}] {}\n", LevelName(level), message).c_str(), stderr);
}

} // namespace

Log::Log(Sink sink) : _sink(sink ? std::move(sink) : WriteToStandardError) {}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (!_isEnabled)
        return;
    // Errors dropped while the log is off are not counted.
    if (level == LogLevel::Error)
        ++_errorCount;
    const std::string message = fmt::vformat(format, args);
    _sink(level, message);
    Written.Raise(level, message);
}

std::string_view LevelName(LogLevel level) {
    // Indexed by the number of the level, so the order must match LogLevel.
    constexpr std::string_view names[] = {"info", "warning", "error"};
    return names[static_cast<int>(level)];
}

} // namespace engine
