#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log of one game. Lines take the form "[info] text".
class Log final {
public:
    using Sink = std::function<void(LogLevel, std::string_view message)>;

    /// Without a sink, lines go to standard error.
    explicit Log(Sink sink = {});

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// While the log is off, lines of every level are dropped.
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    int ErrorCount() const { return _errorCount; }

    /// Raised for every line that goes out.
    Event<LogLevel, std::string_view> Written;

private:
    void Write(LogLevel level, fmt::string_view format, fmt::format_args args);

    Sink _sink;
    bool _isEnabled = true;
    int _errorCount = 0;
};

/// "info", "warning" or "error".
std::string_view LevelName(LogLevel level);

} // namespace engine
