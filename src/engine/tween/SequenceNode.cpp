/*
 * Plays a timeline by turning its own play head into a time and seeking the parts which that time
 * has reached. Inserting a part fixes its start and stretches the loop. Showing compares the new
 * time with the last one shown and walks the parts first to last, or last to first when time runs
 * back.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <utility>

#include "engine/tween/ValueNode.h"

namespace engine {

void SequenceNode::Insert(double time, std::shared_ptr<TweenNode> node) {
    if (!node)
        return;
    node->IsNested = true;
    node->Loops = std::max(node->Loops, 1);
    // The delay goes into the start because Seek counts from after it: a delay of 0.5 inserted at
    // 2 starts at 2.5.
    const double start = time + node->Delay;
    ExtendTo(start + node->Duration());
    _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::Start), {start, std::move(node)});
}

void SequenceNode::InsertCall(double time, Tween::Callback callback) {
    auto call = std::make_shared<ValueNode>(0.0f);
    call->OnComplete = std::move(callback);
    Insert(time, std::move(call));
}

void SequenceNode::ExtendTo(double time) {
    _loopDuration = std::max(_loopDuration, time);
}

bool SequenceNode::HasLostTarget() const {
    return TweenNode::HasLostTarget() ||
           std::ranges::any_of(_parts, [](const Part& part) { return part.Node->HasLostTarget(); });
}

void SequenceNode::Show(float fraction, const Move& move) {
    const double time = Eased(Ease, fraction) * _loopDuration;
    const double lastTime = std::exchange(_shownTime, time);
    if (time >= lastTime)
        ShowForwards(time, move);
    else
        ShowBackwards(time, move);
}

void SequenceNode::ShowForwards(double time, const Move& move) {
    for (std::size_t i = 0; i < _parts.size() && _parts[i].Start <= time + Tolerance; ++i) {
        if (move.IsOver() || IsKilled())
            return;
        TweenNode& node = *_parts[i].Node;
        if (!node.IsKilled() && !node.IsComplete())
            node.Seek(time - _parts[i].Start, move);
    }
}

void SequenceNode::ShowBackwards(double time, const Move& move) {
    // Last to first, so that of two parts that move the same value the earlier one writes last.
    for (std::size_t i = _parts.size(); i-- > 0 && !move.IsOver() && !IsKilled();) {
        TweenNode& node = *_parts[i].Node;
        const double partTime = time - _parts[i].Start;
        // A zero-length callback part is rewound here and not sought, which readies it for the
        // next pass forwards.
        if (partTime <= 0)
            node.Rewind();
        else if (partTime < node.Duration() && !node.IsKilled())
            node.Seek(partTime, move);
    }
}

void SequenceNode::ShowStart() {
    // Otherwise the first time shown in the next loop would be taken for a step backwards.
    _shownTime = 0;
    for (std::size_t i = _parts.size(); i-- > 0;)
        _parts[i].Node->Rewind();
}

void SequenceNode::EndParts(bool isNotifying) {
    for (const Part& part : _parts)
        isNotifying ? part.Node->Kill() : part.Node->Abandon();
}

} // namespace engine
