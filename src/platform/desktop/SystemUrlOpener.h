#pragma once

#include <sys/types.h>

#include "platform/UrlOpener.h"

namespace engine {
class Log;
class TextTables;
} // namespace engine

namespace platform {

class AlertDialogs;
class Replies;

/// Runs the desktop's own opener with the address as its one argument, so no shell ever reads it. When nothing takes
/// the address, the player is told, with the address to copy.
class SystemUrlOpener final : public UrlOpener {
public:
    SystemUrlOpener(Replies& replies, AlertDialogs& dialogs, const engine::TextTables& texts, engine::Log& log)
        : _replies(replies), _dialogs(dialogs), _texts(texts), _log(log) {}

    void Open(const std::string& url) override;

private:
    /// Looks once a frame, because an opener may stay for as long as the browser that it started.
    void AwaitExit(pid_t opener, const std::string& url);
    void Fail(const std::string& url, const std::string& reason);

    Replies& _replies;
    AlertDialogs& _dialogs;
    const engine::TextTables& _texts;
    engine::Log& _log;
};

} // namespace platform
