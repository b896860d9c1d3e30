#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Clock;
class Component;

/// Refers to a started routine, and safely to nothing once that has ended.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<bool> isRunning) : _isRunning(std::move(isRunning)) {}

    bool IsRunning() const { return _isRunning && *_isRunning; }
    void Stop() {
        if (_isRunning)
            *_isRunning = false;
    }

private:
    std::shared_ptr<bool> _isRunning;
};

/// Steps the running routines, in the order in which they were started.
class Routines final {
public:
    explicit Routines(const Clock& clock) : _clock(clock) {}

    /// Runs the routine up to its first wait at once. It is dropped when it would resume with its host's object
    /// inactive or destroyed.
    RoutineHandle Start(const Component& host, Routine routine);

    void ResumeAfterUpdate();
    /// A wait for the end of the frame that begins in here lasts until the end of the next frame.
    void ResumeAtEndOfFrame();
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        Routine Body;
        Ref<const Component> Host;
        std::shared_ptr<bool> IsRunning = std::make_shared<bool>(true);
        std::int64_t WaitingSinceFrame = 0;
        float WaitedSeconds = 0;
    };

    template <class Predicate>
    void ResumeEach(Predicate isDue);
    void Resume(Entry& entry);

    const Clock& _clock;
    std::vector<std::unique_ptr<Entry>> _entries;
};

} // namespace engine
