/*
 * Splits the text at its first 'x' and accepts it only if both parts are whole numbers within the
 * limits.
 */
#include "engine/host/WindowSize.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int MinSide = 120;
constexpr int MaxSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The number must use up the whole text, so "720p" fails at the p. Empty or overflowing text
    // leaves the side at 0, below the minimum.
    if (std::from_chars(text.data(), end, side).ptr != end || side < MinSide || side > MaxSide)
        return std::nullopt;
    return side;
}

} // namespace

glm::ivec2 ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = ParseSide(text.substr(0, cross));
    // Without a cross the width got the whole text, and the empty height rejects it.
    const auto height = cross == std::string_view::npos ? std::nullopt : ParseSide(text.substr(cross + 1));
    if (!width || !height) {
        throw std::invalid_argument(
            fmt::format("the size \"{}\" is not WxH with sides from {} to {}", text, MinSide, MaxSide));
    }
    return {*width, *height};
}

} // namespace engine
