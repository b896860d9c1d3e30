#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Replaces every `what` in the text, from left to right; what was put in is not searched again.
inline void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace engine
