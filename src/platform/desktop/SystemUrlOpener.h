#pragma once

#include <sys/types.h>

#include "platform/UrlOpener.h"

namespace engine {
class Log;
} // namespace engine

namespace platform {

class Replies;

/// Runs the desktop's own opener with the address as its one argument, so no shell ever reads it.
class SystemUrlOpener final : public UrlOpener {
public:
    SystemUrlOpener(Replies& replies, engine::Log& log) : _replies(replies), _log(log) {}

    void Open(const std::string& url) override;

private:
    /// Looks once a frame, because an opener may stay for as long as the browser that it started.
    void AwaitExit(pid_t opener, const std::string& url);

    Replies& _replies;
    engine::Log& _log;
};

} // namespace platform
