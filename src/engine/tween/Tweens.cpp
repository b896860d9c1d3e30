/*
 * Owns the nodes in one list and moves those that belong to the clock being advanced. Handles hold
 * weak references, so the list keeps a node alive until LateUpdate drops the dead or Clear empties
 * it. Parts of sequences stay in the list too, but are passed over because their sequence moves
 * them.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Clock.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/ValueNode.h"

namespace engine {

Tween Tweens::DelayedCall(float seconds, Tween::Callback callback) {
    return Add(std::make_shared<ValueNode>(seconds)).OnComplete(std::move(callback));
}

Tween Tweens::Sequence() {
    return Add(std::make_shared<SequenceNode>());
}

Tween Tweens::Add(std::shared_ptr<TweenNode> node, const Tracked* target) {
    node->Target = target;
    return Tween(_nodes.emplace_back(std::move(node)));
}

void Tweens::Kill(const TweenId& id) {
    // Tweens that were given no id share the empty one, so it must not match them.
    if (id == TweenId())
        return;
    // The count is taken first, so tweens that OnKill callbacks make with the same id survive.
    for (std::size_t i = 0, count = _nodes.size(); i < count; ++i) {
        if (_nodes[i]->Id == id)
            Tween(_nodes[i]).Kill();
    }
}

int Tweens::Count() const {
    return static_cast<int>(
        std::ranges::count_if(_nodes, [](const auto& node) { return !node->IsKilled() && !node->IsNested; }));
}

void Tweens::SetCapacity(int tweens, int sequences) {
    _nodes.reserve(static_cast<std::size_t>(tweens + sequences));
}

void Tweens::Update() {
    Advance(TweenClock::Scaled, _clock.DeltaTime());
    Advance(TweenClock::Unscaled, _clock.UnscaledDeltaTime());
}

void Tweens::LateUpdate() {
    Advance(TweenClock::Late, _clock.DeltaTime());
    std::erase_if(_nodes, [](const auto& node) { return node->IsKilled(); });
}

void Tweens::FixedUpdate() {
    Advance(TweenClock::PhysicsStep, Clock::FixedDeltaTime);
}

void Tweens::Clear() {
    _nodes.clear();
}

void Tweens::Advance(TweenClock clock, float seconds) {
    // Tweens made by callbacks during this walk wait for the next one. The list may grow
    // meanwhile, which leaves the reference to the node valid.
    for (std::size_t i = 0, count = _nodes.size(); i < count; ++i) {
        TweenNode& node = *_nodes[i];
        if (node.Clock != clock || node.IsNested || node.IsKilled())
            continue;
        if (node.HasLostTarget())
            node.Abandon();
        else if (node.IsPlaying())
            node.Advance(seconds);
    }
}

} // namespace engine
