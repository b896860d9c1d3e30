#pragma once

#include <string>

namespace engine {

class Log;

/// Hands an address to the system's opener, with no shell in between. A failure is logged as a warning.
void OpenUrl(const std::string& url, Log& log);

} // namespace engine
