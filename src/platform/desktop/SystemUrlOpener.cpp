/*
 * Starts xdg-open for an address and then checks on the process once a frame, by posting the check
 * to Replies again. A failed start or a nonzero exit status ends in a log warning and an alert
 * that shows the address.
 */
#include "platform/desktop/SystemUrlOpener.h"

#include <array>
#include <system_error>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/text/ReplaceAll.h"
#include "engine/text/TextTables.h"
#include "platform/AlertDialogs.h"
#include "platform/desktop/Replies.h"

namespace platform {

void SystemUrlOpener::Open(const std::string& url) {
    std::string program = "xdg-open";
    // The argument array needs pointers to writable characters, so both strings are local copies.
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ))
        Fail(url, program + ": " + std::generic_category().message(error));
    else
        AwaitExit(opener, url);
}

void SystemUrlOpener::AwaitExit(pid_t opener, const std::string& url) {
    int status = 0;
    // With WNOHANG, 0 means that the process still runs. Once it has ended, this call also reaps
    // it, so no zombie stays behind. If waitpid fails, status keeps its 0 and the waiting ends
    // without an alert.
    if (waitpid(opener, &status, WNOHANG) == 0)
        _replies.Post([this, opener, url] { AwaitExit(opener, url); });
    else if (status != 0)
        Fail(url, "no application took it");
}

void SystemUrlOpener::Fail(const std::string& url, const std::string& reason) {
    _log.Warning("Cannot open {}: {}", url, reason);
    Alert alert{.Title = _texts.Localize("TK_DESKTOP_URL_FAILED_TITLE"),
                .Message = _texts.Localize("TK_DESKTOP_URL_FAILED_DESC"),
                .Positive = _texts.Localize("TK_DESKTOP_OK")};
    engine::ReplaceAll(alert.Message, "{0}", url);
    _dialogs.Show(alert, [](AlertButton) {});
}

} // namespace platform
