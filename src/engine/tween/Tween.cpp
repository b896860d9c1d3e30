/*
 * Passes the calls made on a handle to the node behind it, if that is still alive. Changes go
 * through With, which holds the node for the length of the action and returns a copy of the
 * handle, so calls chain even on an empty one. Calls for sequences add a cast, and place new parts
 * by the timeline's end or the start of its last step.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/tween/SequenceNode.h"

namespace engine {

std::shared_ptr<TweenNode> Tween::Lock() const {
    auto node = _node.lock();
    // A node whose target is gone counts as dead at once, even before an update abandons it.
    return node && !node->IsKilled() && !node->HasLostTarget() ? node : nullptr;
}

// The action may run callbacks that destroy this handle, so the result is copied first.
template <class Action>
Tween Tween::With(Action action) const {
    Tween self = *this;
    if (const auto node = Lock())
        action(*node);
    return self;
}

template <class Action>
Tween Tween::WithSequence(Action action) const {
    // The cast is to a reference, so a sequence call on another kind of tween throws
    // std::bad_cast.
    return With([&](TweenNode& node) { action(dynamic_cast<SequenceNode&>(node)); });
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto node = Lock();
    return node && node->IsPlaying();
}

bool Tween::IsComplete() const {
    const auto node = Lock();
    return node && node->IsComplete();
}

float Tween::Duration() const {
    const auto node = Lock();
    return node ? static_cast<float>(node->Duration()) : 0;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenNode& node) { node.Ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenNode& node) { node.Delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenNode& node) {
        // A count of 0 would make the whole duration 0, so it becomes one loop.
        node.Loops = count == 0 ? 1 : count;
        node.LoopType = type;
    });
}

Tween Tween::SetClock(TweenClock clock) const {
    return With([&](TweenNode& node) { node.Clock = clock; });
}

Tween Tween::SetTimeScale(float scale) const {
    return With([&](TweenNode& node) { node.TimeScale = scale; });
}

Tween Tween::SetId(TweenId id) const {
    return With([&](TweenNode& node) { node.Id = std::move(id); });
}

Tween Tween::SetAutoKill(bool isAutoKill) const {
    return With([&](TweenNode& node) { node.IsAutoKill = isAutoKill; });
}

Tween Tween::SetTarget(const Tracked& target) const {
    return With([&](TweenNode& node) { node.Target = target; });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenNode& node) { node.OnStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenNode& node) { node.OnUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(Callback callback) const {
    return With([&](TweenNode& node) { node.OnStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenNode& node) { node.OnComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
    return With([&](TweenNode& node) { node.OnKill = std::move(callback); });
}

Tween Tween::Append(const Tween& tween) const {
    // After a first tween of 1 second, one of 2 seconds starts at 1 and moves the end to 3; a Join
    // after it starts at 1 too. An empty handle adds nothing, yet the step still begins at the
    // present end.
    return WithSequence([&](SequenceNode& sequence) { sequence.Insert(sequence.BeginStep(), tween.Lock()); });
}

Tween Tween::Join(const Tween& tween) const {
    return WithSequence([&](SequenceNode& sequence) { sequence.Insert(sequence.StepStart(), tween.Lock()); });
}

Tween Tween::Insert(float time, const Tween& tween) const {
    return WithSequence([&](SequenceNode& sequence) { sequence.Insert(time, tween.Lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    // The interval is a step of its own: a Join after it starts where the interval begins, not
    // where it ends.
    return WithSequence([&](SequenceNode& sequence) { sequence.ExtendTo(sequence.BeginStep() + seconds); });
}

Tween Tween::AppendCallback(Callback callback) const {
    return WithSequence(
        [&](SequenceNode& sequence) { sequence.InsertCall(sequence.BeginStep(), std::move(callback)); });
}

Tween Tween::InsertCallback(float time, Callback callback) const {
    return WithSequence([&](SequenceNode& sequence) { sequence.InsertCall(time, std::move(callback)); });
}

Tween Tween::Play() const {
    return With([](TweenNode& node) { node.IsPaused = false; });
}

Tween Tween::Pause() const {
    // The flag is read when a clock advances the node, so pausing a part does not hold it back in
    // its sequence.
    return With([](TweenNode& node) { node.IsPaused = true; });
}

void Tween::Rewind() const {
    Pause().With([](TweenNode& node) { node.Rewind(); });
}

void Tween::Restart() const {
    // Play alone would not revive a kept tween that is complete; the rewind clears that state.
    Play().With([](TweenNode& node) { node.Rewind(); });
}

void Tween::Complete() const {
    With([](TweenNode& node) { node.Complete(); });
}

void Tween::Kill() const {
    With([](TweenNode& node) { node.Kill(); });
}

Tween Tween::Replace(Tween next) {
    // The handle is switched before the kill, so an OnKill callback already finds the next tween
    // in it. The callback may also destroy the handle, so the result comes from the parameter.
    std::exchange(*this, next).Kill();
    return next;
}

} // namespace engine
