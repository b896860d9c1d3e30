/*
 * Reads one script line from front to back. What is left is kept as a trimmed view, and each
 * reader cuts its argument off the front or throws. The text is not copied, so it must outlive the
 * object and the words taken from it.
 */
#include "playtest/ScriptLine.h"

#include <charconv>
#include <utility>

#include <fmt/format.h>

namespace playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr float MaxSeconds = 1e6f;
// Stays below 99 and 100 and up, the fingers of Session's taps and of Monkey.
constexpr float MaxFinger = 90;
/// A finger may be dragged out of the window, by this many times its size.
constexpr float MaxPlace = 100;

std::string_view Trim(std::string_view text) {
    // For blank text the first search gives npos, which min limits to the size; the second gives
    // npos too, and npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

} // namespace

ScriptLine::ScriptLine(std::string_view text) : _rest(Trim(text).starts_with('#') ? "" : Trim(text)) {}

std::string_view ScriptLine::Word() {
    if (IsFinished())
        throw ScriptError("an argument is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(Blanks));
    _rest = Trim(_rest.substr(word.size()));
    return word;
}

std::string ScriptLine::Rest() {
    if (IsFinished())
        throw ScriptError("an argument is missing");
    const std::string_view rest = std::exchange(_rest, {});
    // The size check keeps a lone quote, which is both start and end, from being cut.
    const bool isQuoted = rest.size() >= 2 && rest.starts_with('"') && rest.ends_with('"');
    return std::string(isQuoted ? rest.substr(1, rest.size() - 2) : rest);
}

float ScriptLine::Seconds() {
    return Number(0, MaxSeconds);
}

int ScriptLine::Finger() {
    return static_cast<int>(Number(0, MaxFinger));
}

engine::Vec2 ScriptLine::Place() {
    // Braces evaluate from left to right, so x is read before y.
    return {Number(-MaxPlace, MaxPlace), Number(-MaxPlace, MaxPlace)};
}

float ScriptLine::Number(float min, float max) {
    const std::string_view word = Word();
    float number = 0;
    const auto [rest, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "3s" fails. The negated range check also refuses NaN.
    if (error != std::errc() || rest != word.end() || !(number >= min && number <= max))
        throw ScriptError(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
    return number;
}

} // namespace playtest
