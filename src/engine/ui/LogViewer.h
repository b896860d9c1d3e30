#pragma once

#include <deque>
#include <string>

#include "engine/binding/Collection.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LogLevel;

/// Shows the latest lines of the log inside the game. It hands its object's holder a context with `IsOpen`, the
/// command `OnClickToggle`, and the collection `Lines`, whose items have `Text`, `IsWarning` and `IsError`.
/// The field "Capacity" says how many lines are kept.
class LogViewer final : public Component {
public:
    void Load(Fields& fields) override;
    void Awake() override;
    void Update() override;

private:
    struct Entry {
        LogLevel Level;
        std::string Message;
    };

    struct LineContext final : DataContext {
        TextProperty Text{*this, "Text"};
        Property<bool> IsWarning{*this, "IsWarning"};
        Property<bool> IsError{*this, "IsError"};
    };

    struct ViewerContext final : DataContext {
        ViewerContext() { AddCommand("OnClickToggle", &ViewerContext::OnClickToggle); }
        void OnClickToggle() { IsOpen.Set(!IsOpen.Get()); }

        Property<bool> IsOpen{*this, "IsOpen"};
        Collection<LineContext> Lines{*this, "Lines"};
    };

    void Record(LogLevel level, std::string_view message);

    ViewerContext _context;
    std::deque<Entry> _entries; ///< Newest first.
    int _capacity = 0;
    bool _hasNewEntries = false;
    Connection _written;
};

} // namespace engine
