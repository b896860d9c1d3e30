/*
 * Turns analytics events into JSON and appends each to a file as one line. The senders build the
 * fields, with the ToJson overloads converting optional texts and variant values. The journal then
 * adds the event's name and the time and passes the text to the bounded file, whose own thread
 * does the writing.
 */
#include "platform/desktop/analytics/FileAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "platform/TrustedClock.h"
#include "platform/desktop/DesktopSettings.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// An empty data directory gives an empty path, which switches the file off. Otherwise "/data" and
// "typed.jsonl" give "/data/analytics/typed.jsonl".
std::string JournalPath(const std::string& dataDirectory, const std::string& fileName) {
    return dataDirectory.empty() ? "" : dataDirectory + "/analytics/" + fileName;
}

// Missing text becomes null, which keeps the key in the line and differs from an empty string.
Json ToJson(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json ToJson(const std::string& text) {
    return text;
}

Json ToJson(int number) {
    return number;
}

// The visitor picks the ToJson overload by the type that the variant holds. A new kind needs an
// overload of its own: a bool, for example, would otherwise turn into an int.
template <class... Kinds>
Json ToJson(const std::map<std::string, std::variant<Kinds...>>& values) {
    // A default Json is null, so without this an empty map would be written as null and not as {}.
    Json object = Json::object();
    for (const auto& [key, value] : values)
        object[key] = std::visit([](const auto& held) { return ToJson(held); }, value);
    return object;
}

} // namespace

AnalyticsJournal::AnalyticsJournal(const std::string& fileName, const engine::Engine& engine,
                                   const DesktopSettings& settings, const TrustedClock& clock)
    : _clock(clock), _file(JournalPath(engine.Options().DataDirectory, fileName), settings.AnalyticsFileBytes) {}

void AnalyticsJournal::Write(const std::string& event, Json fields) {
    // Set after the caller's fields, so "event" and "time" are reserved: a field of either name
    // would be overwritten.
    fields["event"] = event;
    fields["time"] = _clock.Now();
    // Without an indent dump() adds no line breaks and escapes those within strings, so one event
    // stays one line.
    _file.Append(fields.dump());
}

void TypedFileAnalytics::Initialize() {
    // The empty braces make a null value, which becomes an object at the first key that the
    // journal sets.
    _journal.Write("start", {});
}

void TypedFileAnalytics::SendDesign(const std::string& eventId) {
    // The library reads a braced list of pairs that begin with a string as an object, hence the
    // double braces even for a single field.
    _journal.Write("design", {{"id", eventId}});
}

void TypedFileAnalytics::SendBusiness(const BusinessEvent& event) {
    _journal.Write("business", {{"currency", event.Currency},
                                {"amount", event.Amount},
                                {"itemType", event.ItemType},
                                {"itemId", event.ItemId},
                                {"cartType", event.CartType},
                                {"receipt", ToJson(event.Receipt)},
                                {"signature", ToJson(event.Signature)}});
}

void TypedFileAnalytics::SendResource(const ResourceEvent& event) {
    _journal.Write("resource", {{"flow", engine::EnumName(event.FlowType)},
                                {"currency", event.Currency},
                                {"amount", event.Amount},
                                {"itemType", event.ItemType},
                                {"itemId", event.ItemId}});
}

void TypedFileAnalytics::SendProgression(const ProgressionEvent& event) {
    // A progression level that was not given is written as null, so the lines of this kind have
    // the same keys.
    _journal.Write("progression", {{"status", engine::EnumName(event.Status)},
                                   {"progression01", ToJson(event.Progression01)},
                                   {"progression02", ToJson(event.Progression02)},
                                   {"progression03", ToJson(event.Progression03)},
                                   {"score", event.Score}});
}

void NamedFileAnalytics::Send(const std::string& eventName, const AnalyticsParameters& parameters) {
    // Nested under a key of their own, so that a parameter called "time" does not collide with the
    // journal's.
    _journal.Write(eventName, {{"parameters", ToJson(parameters)}});
}

} // namespace platform
