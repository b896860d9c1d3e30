#pragma once

#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

/// What a `Tween` refers to: a play head that moves through a delay and some loops, and runs the callbacks.
/// What one loop does is up to the derived class. Callers keep the node alive for the length of each call.
class TweenNode {
public:
    /// One move of a play head. A callback that rewinds, completes or kills the tween being moved ends it.
    class Move {
    public:
        explicit Move(TweenNode& root) : _root(root), _number(++root._moveCount) {}
        bool IsOver() const { return _root._moveCount != _number; }

    private:
        const TweenNode& _root;
        unsigned _number;
    };

    /// Seconds by which a sum of frame times may fall short of a moment and still reach it.
    static constexpr double Tolerance = 1e-5;

    virtual ~TweenNode() = default;

    bool IsKilled() const { return _isKilled; }
    bool IsComplete() const { return _isComplete; }
    bool IsPlaying() const { return !IsPaused && !_isComplete; }
    virtual bool HasLostTarget() const { return Target.IsStale(); }
    double Duration() const { return _loopDuration * (Loops < 0 ? 1 : Loops); }

    void Advance(double seconds);
    void Complete();
    void Rewind();
    void Kill() { End(true); }
    /// Kills without callbacks.
    void Abandon() { End(false); }

    /// Moves the play head to `time` seconds after the delay. Backwards, only the update callback runs.
    void Seek(double time, const Move& move);

    engine::Ease Ease = engine::Ease::OutQuad;
    float Delay = 0;
    int Loops = 1; ///< Negative for no end.
    engine::LoopType LoopType = engine::LoopType::Restart;
    TweenClock Clock = TweenClock::Scaled;
    float TimeScale = 1;
    TweenId Id;
    Ref<const Tracked> Target;
    bool IsAutoKill = true;
    bool IsPaused = false;
    bool IsNested = false; ///< A sequence moves it, not a clock.
    Tween::Callback OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill;

protected:
    /// Called once, before the first `Show`.
    virtual void Begin() {}
    /// Shows the state at a fraction of one loop's time.
    virtual void Show(float fraction, const Move& move) = 0;
    /// Shows the state from before the loop.
    virtual void ShowStart() = 0;
    virtual void EndParts(bool /*isNotifying*/) {}

    double _loopDuration = 0;

private:
    void PlayTo(double time);
    void End(bool isNotifying);
    /// These two give false when a callback has ended the move.
    bool Notify(const Tween::Callback& callback, const Move& move);
    bool FinishLoopsBefore(int loop, const Move& move);
    float Directed(double fraction) const;

    double _time = 0; ///< Of the play head, delay included; not used while nested.
    int _loop = 0;
    unsigned _moveCount = 0;
    bool _isBegun = false;
    bool _isAtStart = true;
    bool _isComplete = false;
    bool _isKilled = false;
};

} // namespace engine
