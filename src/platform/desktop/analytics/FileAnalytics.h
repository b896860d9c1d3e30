/*
 * Declares two analytics senders that write to local files. Each owns a journal, and each journal
 * owns a bounded file with its thread, so the two neither share a file nor wait for each other. An
 * event passes from the sender's method through the journal's Write into that file.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/NamedAnalytics.h"
#include "platform/TypedAnalytics.h"
#include "platform/desktop/analytics/BoundedLineFile.h"

namespace engine {
class Engine;
} // namespace engine

namespace platform {

class TrustedClock;
struct DesktopSettings;

/// The events of one analytics service: a JSON object a line, in "analytics/" of the data directory.
class AnalyticsJournal final {
public:
    AnalyticsJournal(const std::string& fileName, const engine::Engine& engine, const DesktopSettings& settings,
                     const TrustedClock& clock);

    /// Adds "event" and "time" to the fields.
    void Write(const std::string& event, nlohmann::json fields);

private:
    // Read at every Write, so the clock has to outlive the journal.
    const TrustedClock& _clock;
    // Destroying it waits for its thread to write the remaining lines.
    BoundedLineFile _file;
};

// All its kinds of event share one file, where "event" tells them apart: "start", "design",
// "business", "resource" or "progression".
class TypedFileAnalytics final : public TypedAnalytics {
public:
    TypedFileAnalytics(const engine::Engine& engine, const DesktopSettings& settings, const TrustedClock& clock)
        : _journal("typed.jsonl", engine, settings, clock) {}

    void Initialize() override;
    void SendDesign(const std::string& eventId) override;
    void SendBusiness(const BusinessEvent& event) override;
    void SendResource(const ResourceEvent& event) override;
    void SendProgression(const ProgressionEvent& event) override;

private:
    AnalyticsJournal _journal;
};

// Here "event" holds whatever name the caller gives.
class NamedFileAnalytics final : public NamedAnalytics {
public:
    NamedFileAnalytics(const engine::Engine& engine, const DesktopSettings& settings, const TrustedClock& clock)
        : _journal("named.jsonl", engine, settings, clock) {}

    void Send(const std::string& eventName, const AnalyticsParameters& parameters) override;

private:
    AnalyticsJournal _journal;
};

} // namespace platform
