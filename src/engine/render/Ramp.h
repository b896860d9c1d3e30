#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Math.h"
#include "engine/data/DataNode.h"

namespace engine {

/// A value that changes from key to key, and holds still before the first and after the last.
template <class T>
struct Ramp {
    struct Key {
        float Time;
        T Value;
    };

    Ramp() = default;
    explicit Ramp(T constant) : Keys{{0, constant}} {}

    /// With `smooth` the value eases out of each key and into the next.
    T Evaluate(float time, bool smooth = false) const {
        const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
        if (next == Keys.begin())
            return next->Value;
        const Key& last = *(next - 1);
        if (next == Keys.end())
            return last.Value;
        const float t = (time - last.Time) / (next->Time - last.Time);
        return LerpUnclamped(last.Value, next->Value, smooth ? t * t * (3 - 2 * t) : t);
    }

    std::vector<Key> Keys{Key{0, T{}}}; ///< in order of time, never empty
};

using Gradient = Ramp<Color>;

/// One value, a list of values spread evenly from time 0 to 1, or a list of [time, value] pairs.
template <class T>
void ReadValue(const DataNode& node, Ramp<T>& ramp) {
    const std::vector<DataNode> items = node.IsList() ? node.Items() : std::vector{node};
    if (items.empty())
        node.Fail("expected at least one key");
    ramp.Keys.clear();
    for (const DataNode& item : items) {
        if (!item.IsList()) {
            const float steps = std::max(static_cast<float>(items.size() - 1), 1.0f);
            ramp.Keys.push_back({static_cast<float>(ramp.Keys.size()) / steps, item.As<T>()});
            continue;
        }
        const std::vector<DataNode> pair = item.Items();
        if (pair.size() != 2)
            item.Fail("expected [time, value]");
        ramp.Keys.push_back({pair[0].As<float>(), pair[1].As<T>()});
    }
    if (!std::ranges::is_sorted(ramp.Keys, {}, &Ramp<T>::Key::Time))
        node.Fail("the keys must be in order of time");
}

/// The numbers from which one is picked by chance.
struct FloatRange {
    float At(float t) const { return LerpUnclamped(Min, Max, t); }

    float Min = 0;
    float Max = 0;
};

/// [min, max], or one number for both.
inline void ReadValue(const DataNode& node, FloatRange& range) {
    const Vec2 ends = node.As<Vec2>();
    range = {ends.x, ends.y};
}

} // namespace engine
