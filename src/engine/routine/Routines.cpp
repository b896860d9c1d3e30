/*
 * Keeps started routines in a list and resumes those whose wait is over, at two points of the
 * frame. Stopping only clears a shared flag; the entry itself is removed at the end of the next
 * pass.
 */
#include "engine/routine/Routines.h"

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"

namespace engine {

RoutineHandle Routines::Start(const Component& host, Routine routine) {
    // Each entry has its own allocation, so this reference holds even if the routine starts others
    // and the list grows.
    Entry& entry = *_entries.emplace_back(new Entry{std::move(routine), host});
    Resume(entry);
    return RoutineHandle(entry.IsRunning);
}

template <class Predicate>
void Routines::ResumeEach(Predicate isDue) {
    // The count is taken beforehand, so routines started during the pass are not visited in it.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        Entry& entry = *_entries[i];
        if (!entry.Host || !entry.Host->Object().IsActiveInHierarchy())
            *entry.IsRunning = false;
        if (*entry.IsRunning && isDue(entry))
            Resume(entry);
    }
    std::erase_if(_entries, [](const auto& entry) { return !*entry->IsRunning; });
}

void Routines::ResumeAfterUpdate() {
    ResumeEach([this](Entry& entry) {
        const Wait wait = entry.Body.Awaited();
        if (wait.Kind == Wait::Until::EndOfFrame || entry.WaitingSinceFrame == _clock.FrameCount())
            return false;
        entry.WaitedSeconds += _clock.DeltaTime();
        // A wait for the next frame has a duration of 0 and is due at once. At 0.02 per frame, a
        // wait of 0.05 ends in the third.
        return entry.WaitedSeconds >= wait.Duration;
    });
}

void Routines::ResumeAtEndOfFrame() {
    ResumeEach([](const Entry& entry) { return entry.Body.Awaited().Kind == Wait::Until::EndOfFrame; });
}

void Routines::Resume(Entry& entry) {
    if (!entry.Body.Resume())
        *entry.IsRunning = false;
    entry.WaitingSinceFrame = _clock.FrameCount();
    entry.WaitedSeconds = 0;
}

} // namespace engine
