/*
 * Stores log messages as they are written and rebuilds the bound lines at most once per update,
 * however many arrived in between.
 */
#include "engine/ui/LogViewer.h"

#include "engine/Engine.h"
#include "engine/binding/ContextHolder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void LogViewer::Load(Fields& fields) {
    fields.Require("Capacity", _capacity);
    _written = GetEngine().Log().Written.Listen(std::bind_front(&LogViewer::Record, this));
}

void LogViewer::Awake() {
    Object().RequireComponent<ContextHolder>().SetContext(_context);
}

void LogViewer::Record(LogLevel level, std::string_view message) {
    _entries.push_front({level, std::string(message)});
    if (std::ssize(_entries) > _capacity)
        _entries.pop_back();
    _hasNewEntries = true;
}

void LogViewer::Update() {
    // The order matters: while the viewer is closed the flag is left alone, so messages logged
    // meanwhile appear at the first update after it opens.
    if (!_context.IsOpen.Get() || !std::exchange(_hasNewEntries, false))
        return;
    _context.Lines.Clear();
    for (const auto& [level, message] : _entries) {
        LineContext& line = _context.Lines.Add();
        line.Text.Set(message);
        line.IsWarning.Set(level == LogLevel::Warning);
        line.IsError.Set(level == LogLevel::Error);
    }
}

} // namespace engine
