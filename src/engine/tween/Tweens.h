#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Clock;
class Random;
class Transform;

enum class Axis { X, Y, Z };

/// How a punch swings back.
struct Swing {
    int Vibrato = 10;     ///< Swings a second; there is always at least one out and one back.
    float Elasticity = 1; ///< How far it overshoots to the other side, from 0 to 1.
};

/// How a shake trembles.
struct Tremble {
    int Vibrato = 10;      ///< Jolts a second.
    float Randomness = 90; ///< Degrees by which a jolt may stray from going straight back.
    bool IsFadingOut = true;
};

/// Makes and runs tweens. A new one plays from the next update of its clock, and reads its start value only then
/// (or after its delay, or when its sequence reaches it). Values are `float`, `int`, `Vec2`, `Vec3` or `Color`.
///
///     _fade.Replace(_tweens.To(_alpha, 0, 0.3f)).SetUnscaled().OnComplete([this] { Hide(); });
///     _tweens.Sequence().Append(_tweens.Scale(lid, 2, 0.5f)).Join(_tweens.Fade(sprite, 0, 0.5f)).SetId(this);
class Tweens final {
public:
    Tweens(const Clock& clock, Random& random) : _clock(clock), _random(random) {}

    template <class T>
    Tween To(TweenValue<T> value, std::type_identity_t<T> end, float duration);
    /// Of a variable or a property.
    template <class Holder, class Value = decltype(ValueOf(std::declval<Holder&>()).Get())>
    requires(!IsTweenValue<std::remove_const_t<Holder>>) Tween
        To(Holder& holder, std::type_identity_t<Value> end, float duration) {
        return To<Value>(ValueOf(holder), end, duration);
    }
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    Tween To(Getter get, Setter set, std::type_identity_t<T> end, float duration) {
        return To<T>(TweenValue<T>{std::move(get), std::move(set)}, end, duration);
    }
    template <class T, class Setter>
    Tween FromTo(T start, std::type_identity_t<T> end, float duration, Setter set) {
        return To([start] { return start; }, std::move(set), end, duration);
    }

    /// Pushes a `float`, `Vec2` or `Vec3` by `push` and lets it swing back. The ease shapes each swing.
    template <class T>
    Tween Punch(TweenValue<T> value, std::type_identity_t<T> push, float duration, Swing swing = {});

    /// Of anything with `Color` and `SetColor`.
    template <class Graphic>
    Tween Tint(Graphic& graphic, Color end, float duration) {
        return To(ValueOf(graphic, &Graphic::Color, &Graphic::SetColor), end, duration);
    }
    /// Of anything with `Alpha` and `SetAlpha`.
    template <class Graphic>
    Tween Fade(Graphic& graphic, float end, float duration) {
        return To(ValueOf(graphic, &Graphic::Alpha, &Graphic::SetAlpha), end, duration);
    }

    Tween Move(Transform& transform, Vec3 end, float duration);
    Tween Move(Transform& transform, Axis axis, float end, float duration);
    Tween LocalMove(Transform& transform, Vec3 end, float duration);
    Tween LocalMove(Transform& transform, Axis axis, float end, float duration);
    Tween Scale(Transform& transform, Vec3 end, float duration);
    Tween Scale(Transform& transform, float end, float duration) { return Scale(transform, Vec3(end), duration); }
    Tween Scale(Transform& transform, Axis axis, float end, float duration);
    /// To local Euler angles, which are not wrapped: from 0 to 720 is two turns.
    Tween Rotate(Transform& transform, Vec3 end, float duration);
    Tween PunchPosition(Transform& transform, Vec3 push, float duration, Swing swing = {});
    Tween PunchScale(Transform& transform, Vec3 push, float duration, Swing swing = {});
    Tween PunchRotation(Transform& transform, Vec3 push, float duration, Swing swing = {});
    /// Jolts the local x and y by up to `strength`, and ends where it began.
    Tween ShakePosition(Transform& transform, float strength, float duration, Tremble tremble = {});

    /// The callback is its completion callback.
    Tween DelayedCall(float seconds, Tween::Callback callback);
    Tween Sequence();

    void Kill(const TweenId& id);
    /// Those alive, not counting the parts of sequences.
    int Count() const;
    /// Makes room beforehand; more than that may still run.
    void SetCapacity(int tweens, int sequences);

    void Update();
    void LateUpdate();
    void FixedUpdate();
    /// Ends them all without callbacks.
    void Clear();

private:
    /// Moves the value away from its start by each offset in turn, and then back.
    template <class T>
    Tween Wander(TweenValue<T> value, std::vector<T> offsets, float duration);
    Tween Add(std::shared_ptr<TweenNode> node, const Tracked* target = nullptr);
    void Advance(TweenClock clock, float seconds);

    const Clock& _clock;
    Random& _random;
    /// In the order of making. Callbacks may add to it, so it is walked by index; the dead leave in `LateUpdate`.
    std::vector<std::shared_ptr<TweenNode>> _nodes;
};

} // namespace engine
