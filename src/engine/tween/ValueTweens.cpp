// The members of `Tweens` that move values and transforms.

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueNode.h"

namespace engine {
namespace {

// At 1 the end is returned as it is, free of rounding. Whole numbers are rounded, not cut: from 0
// to 10 at 0.25 gives 2.5, so 3. Their difference is taken in double, since it may not fit an int.
// Shares outside 0 to 1 are not clamped, or the Back eases could not overshoot.
template <class T>
T Blend(T start, T end, float share) {
    if (share == 1)
        return end;
    if constexpr (std::is_same_v<T, int>)
        return static_cast<int>(std::lround(start + (static_cast<double>(end) - start) * share));
    else
        return LerpUnclamped(start, end, share);
}

/// How many points a punch or a shake passes before it returns.
int TurnCount(int vibrato, float duration) {
    // Ten swings a second for 0.5 seconds give 5 - 1 = 4 points, which with the return make 5 legs
    // of 0.1 seconds. A very short duration still gets one point.
    return std::max(static_cast<int>(static_cast<float>(vibrato) * duration) - 1, 1);
}

/// From 1 at the first turn down towards 0.
float Decay(int turn, int turnCount) {
    // For 4 turns the factors are 1, 0.75, 0.5 and 0.25. TurnCount gives at least 1, so this does
    // not divide by zero.
    return 1 - static_cast<float>(turn) / static_cast<float>(turnCount);
}

using VectorSetter = void (Transform::*)(Vec3);

TweenValue<Vec3> PositionOf(Transform& transform) {
    return ValueOf(transform, &Transform::Position, VectorSetter{&Transform::SetPosition});
}

TweenValue<Vec3> LocalPositionOf(Transform& transform) {
    return ValueOf(transform, &Transform::LocalPosition, VectorSetter{&Transform::SetLocalPosition});
}

TweenValue<Vec3> ScaleOf(Transform& transform) {
    return ValueOf(transform, &Transform::LocalScale, VectorSetter{&Transform::SetLocalScale});
}

TweenValue<Vec3> EulersOf(Transform& transform) {
    return ValueOf(transform, &Transform::LocalEulers, &Transform::SetLocalEulers);
}

TweenValue<float> Along(Axis axis, const TweenValue<Vec3>& vector) {
    const auto index = static_cast<int>(axis);
    const auto set = [=](float value) {
        // The whole vector is read anew at each write, so tweens of x and y can run side by side
        // without undoing each other.
        Vec3 whole = vector.Get();
        whole[index] = value;
        vector.Set(whole);
    };
    return {[=] { return vector.Get()[index]; }, set, vector.Target};
}

} // namespace

template <class T>
Tween Tweens::To(TweenValue<T> value, std::type_identity_t<T> end, float duration) {
    // Runs when the node begins, so the start is read then, while the end is fixed now. The ease
    // comes in with each write, so SetEase still works after the tween is made.
    const auto makeCurve = [value, end] {
        return [set = value.Set, start = value.Get(), end](float fraction, Ease ease) {
            set(Blend(start, end, Eased(ease, fraction)));
        };
    };
    return Add(std::make_shared<ValueNode>(duration, makeCurve), value.Target);
}

template <class T>
Tween Tweens::Wander(TweenValue<T> value, std::vector<T> offsets, float duration) {
    // With a zero offset at both ends the value leaves from its start and returns to it.
    offsets.insert(offsets.begin(), T(0));
    offsets.push_back(T(0));
    const auto makeCurve = [value, offsets] {
        return [set = value.Set, start = value.Get(), offsets](float fraction, Ease ease) {
            const float place = fraction * static_cast<float>(offsets.size() - 1);
            // Six points make 5 legs: fraction 0.5 gives place 2.5, halfway along leg 2. At
            // fraction 1 the place is 5, and the cap holds the leg at 4 so that the next index
            // stays within the list.
            const std::size_t leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            set(start + Blend(offsets[leg], offsets[leg + 1], Eased(ease, place - static_cast<float>(leg))));
        };
    };
    return Add(std::make_shared<ValueNode>(duration, makeCurve), value.Target);
}

template <class T>
Tween Tweens::Punch(TweenValue<T> value, std::type_identity_t<T> push, float duration, Swing swing) {
    std::vector<T> offsets;
    // A push of 8 with 4 turns and an elasticity of 0.5 gives 8, -3, 4 and -1. With an elasticity
    // of 0 the odd turns return to the start without passing it.
    for (int turn = 0, count = TurnCount(swing.Vibrato, duration); turn < count; ++turn)
        offsets.push_back(push * Decay(turn, count) * (turn % 2 == 0 ? 1 : -swing.Elasticity));
    return Wander(std::move(value), std::move(offsets), duration);
}

// The template bodies are in this file, so a value type used elsewhere needs a line here or it
// will not link.
template Tween Tweens::To(TweenValue<float>, float, float);
template Tween Tweens::To(TweenValue<int>, int, float);
template Tween Tweens::To(TweenValue<Vec2>, Vec2, float);
template Tween Tweens::To(TweenValue<Vec3>, Vec3, float);
template Tween Tweens::To(TweenValue<Color>, Color, float);
template Tween Tweens::Punch(TweenValue<float>, float, float, Swing);
template Tween Tweens::Punch(TweenValue<Vec2>, Vec2, float, Swing);
template Tween Tweens::Punch(TweenValue<Vec3>, Vec3, float, Swing);

Tween Tweens::Move(Transform& transform, Vec3 end, float duration) {
    return To(PositionOf(transform), end, duration);
}

Tween Tweens::Move(Transform& transform, Axis axis, float end, float duration) {
    return To(Along(axis, PositionOf(transform)), end, duration);
}

Tween Tweens::LocalMove(Transform& transform, Vec3 end, float duration) {
    return To(LocalPositionOf(transform), end, duration);
}

Tween Tweens::LocalMove(Transform& transform, Axis axis, float end, float duration) {
    return To(Along(axis, LocalPositionOf(transform)), end, duration);
}

Tween Tweens::Scale(Transform& transform, Vec3 end, float duration) {
    return To(ScaleOf(transform), end, duration);
}

Tween Tweens::Scale(Transform& transform, Axis axis, float end, float duration) {
    return To(Along(axis, ScaleOf(transform)), end, duration);
}

Tween Tweens::Rotate(Transform& transform, Vec3 end, float duration) {
    // Angles blend as plain numbers: from 350 to 10 goes back through 340 degrees, not on through
    // 20.
    return To(EulersOf(transform), end, duration);
}

Tween Tweens::PunchPosition(Transform& transform, Vec3 push, float duration, Swing swing) {
    return Punch(LocalPositionOf(transform), push, duration, swing);
}

Tween Tweens::PunchScale(Transform& transform, Vec3 push, float duration, Swing swing) {
    return Punch(ScaleOf(transform), push, duration, swing);
}

Tween Tweens::PunchRotation(Transform& transform, Vec3 push, float duration, Swing swing) {
    return Punch(EulersOf(transform), push, duration, swing);
}

Tween Tweens::ShakePosition(Transform& transform, float strength, float duration, Tremble tremble) {
    std::vector<Vec3> offsets;
    float angle = _random.Range(0.0f, 360.0f);
    for (int turn = 0, count = TurnCount(tremble.Vibrato, duration); turn < count; ++turn) {
        offsets.emplace_back(Rotated({strength * (tremble.IsFadingOut ? Decay(turn, count) : 1), 0}, angle), 0);
        // From 30 degrees with a stray of 20 the next jolt points to 230, which is 20 off the
        // opposite 210. The path is drawn when the tween is made, so its loops repeat the same
        // jolts.
        angle += 180 + _random.Range(-tremble.Randomness, tremble.Randomness);
    }
    return Wander(LocalPositionOf(transform), std::move(offsets), duration);
}

} // namespace engine
