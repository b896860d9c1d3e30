/*
 * Interprets a script against a session. Each line becomes a ScriptLine, whose first word picks
 * the command; the command then reads its own arguments from the same object, in order, and acts.
 * Failures anywhere below come up as exceptions to the line loop, which adds the line's number and
 * text and stops the script.
 */
#include "playtest/Script.h"

#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "playtest/Monkey.h"
#include "playtest/Reports.h"
#include "playtest/Session.h"
#include "playtest/bot/Bot.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// Equality takes values of any kind, and 3 equals 3.0. The comparison word is checked before the
// kind of value, so a mistyped one is reported as such.
bool Compare(const Json& actual, std::string_view comparison, const Json& wanted) {
    if (comparison == "==")
        return actual == wanted;
    if (comparison == "!=")
        return actual != wanted;
    if (comparison != "<=" && comparison != ">=")
        throw ScriptError(fmt::format("\"{}\" is not one of ==, !=, <=, >=", comparison));
    if (!actual.is_number())
        throw ScriptError("only numbers have an order");
    return comparison == "<=" ? actual <= wanted : actual >= wanted;
}

/// Reads the value as the kind of value that the field has.
Json ParseLike(const Json& field, const std::string& text) {
    // Text is taken as it stands; anything else is parsed as JSON without throwing. A failed parse
    // gives a discarded value, which is neither number nor boolean, so "abc" for `hp` is refused
    // by the check below.
    const Json value = field.is_string() ? Json(text) : Json::parse(text, nullptr, false);
    if (value.is_number() != field.is_number() || value.is_boolean() != field.is_boolean())
        throw ScriptError(fmt::format("\"{}\" is not a {}", text, field.type_name()));
    return value;
}

void Until(Session& session, ScriptLine& line) {
    // Each call removes its word from the line, so these reads must keep the order of the
    // arguments.
    const float seconds = line.Seconds();
    const std::string field(line.Word());
    const std::string_view comparison = line.Word();
    // Looked up first because operator[] on a missing key would add a null instead of failing.
    if (!ReportState(session).contains(field))
        throw ScriptError(fmt::format("the state has no field \"{}\"", field));
    const Json wanted = ParseLike(ReportState(session)[field], line.Rest());
    // The report is rebuilt for each check. The first check comes before any frame, so a bad
    // comparison word fails without the game moving on.
    if (!session.WaitUntil(seconds, [&] { return Compare(ReportState(session)[field], comparison, wanted); }))
        throw ScriptError(fmt::format("the state is {}", ReportState(session).dump()));
}

void Swipe(Session& session, ScriptLine& line) {
    const engine::Vec2 from = line.Place();
    const engine::Vec2 to = line.Place();
    session.Swipe(from, to, line.Seconds());
}

void Click(Session& session, ScriptLine& line) {
    // Takes the whole rest of the line, so captions may contain spaces.
    if (!session.Click(line.Rest()))
        throw ScriptError("no such button can be reached");
}

void RunCommand(Session& session, ScriptLine& line, std::ostream& output) {
    const std::string_view command = line.Word();
    if (command == "wait")
        return session.Wait(line.Seconds());
    if (command == "until")
        return Until(session, line);
    if (command == "down" || command == "move") {
        // Read in its own statement, so that the finger is surely taken before the place.
        const int finger = line.Finger();
        return command == "down" ? session.Down(finger, line.Place()) : session.Move(finger, line.Place());
    }
    if (command == "up")
        return session.Up(line.Finger());
    if (command == "tap")
        return session.Tap(line.Place());
    if (command == "swipe")
        return Swipe(session, line);
    if (command == "back")
        return session.Back();
    if (command == "click")
        return Click(session, line);
    if (command == "bot")
        return Bot(session).Play(line.Seconds());
    // Each line gets a new monkey, so fingers and gaps do not carry over from an earlier one.
    if (command == "monkey")
        return Monkey(session).Play(line.Seconds());
    if (command == "shot")
        return session.Shot(line.Rest());
    if (command == "state")
        output << ReportState(session) << std::endl;
    else if (command == "stats")
        output << ReportStats(session) << std::endl;
    else if (command == "pools")
        output << ReportPools(session) << std::endl;
    else
        throw ScriptError("unknown command");
}

} // namespace

void RunScript(Session& session, std::istream& script, std::ostream& output) {
    int number = 1;
    // Blank lines and comments count too, so the number matches the line in the script.
    for (std::string text; std::getline(script, text); ++number) {
        try {
            ScriptLine line(text);
            if (!line.IsFinished())
                RunCommand(session, line, output);
            // Checked after the command has run: `back 3` presses back and then fails.
            if (!line.IsFinished())
                throw ScriptError("too many arguments");
        } catch (const std::runtime_error& error) {
            // Catches the base class, so runtime errors from the game or engine also become a
            // ScriptError with the line's number.
            throw ScriptError(fmt::format("line {}: {}: {}", number, text, error.what()));
        }
    }
}

} // namespace playtest
