#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenClock.h"
#include "engine/tween/TweenId.h"

namespace engine {

class Tracked;
class TweenNode;

enum class LoopType {
    Restart, ///< Each loop starts over from the values that the first one started from.
    Yoyo,    ///< Every second loop runs backwards.
};

/// Refers to a tween, a delayed call or a sequence made by `Tweens`. Once that is killed the handle is empty, and
/// every call on it does nothing. Dropping a handle does not kill. Any call may be made from inside any callback.
class Tween final {
public:
    using Callback = std::function<void()>;

    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenNode> node) : _node(std::move(node)) {}

    /// It has not been killed; it may be paused, or complete and kept.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds of all its loops, without the delay; of one loop when it loops forever.
    float Duration() const;

    /// Out-quad unless set, linear for a sequence.
    Tween SetEase(Ease ease) const;
    /// Waited once, before the first loop.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetClock(TweenClock clock) const;
    Tween SetUnscaled() const { return SetClock(TweenClock::Unscaled); }
    /// Its own speed, on top of its clock's.
    Tween SetTimeScale(float scale) const;
    Tween SetId(TweenId id) const;
    /// Unless this is switched off, it is killed when it completes.
    Tween SetAutoKill(bool isAutoKill) const;
    /// When the target is destroyed it dies, together with any sequence that holds it, and runs no callback.
    Tween SetTarget(const Tracked& target) const;

    /// The first time that it runs, after the delay. A second callback of one kind replaces the first.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    /// At the end of each loop.
    Tween OnStepComplete(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// However it is killed, completion included; the handles are empty by then.
    Tween OnKill(Callback callback) const;

    // For sequences only. A tween that is added runs on the sequence's clock and is killed with it; its delay and
    // loops must be set before it is added. Added callbacks run only while the sequence goes forwards.
    Tween Append(const Tween& tween) const;
    /// Starts it together with whatever was appended last.
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float time, Callback callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Puts the values back to where they started, without callbacks, and pauses.
    void Rewind() const;
    /// Rewinds and plays, delay included.
    void Restart() const;
    /// Runs to the end at once, with all callbacks. Nothing happens to one that loops forever.
    void Complete() const;
    /// Leaves the values as they are.
    void Kill() const;
    /// Kills the tween that it refers to, and refers to `next` from then on.
    Tween Replace(Tween next);

private:
    std::shared_ptr<TweenNode> Lock() const;
    template <class Action>
    Tween With(Action action) const;
    template <class Action>
    Tween WithSequence(Action action) const;

    std::weak_ptr<TweenNode> _node;
};

} // namespace engine
