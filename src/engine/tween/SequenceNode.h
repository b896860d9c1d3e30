#pragma once

#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

/// A timeline of other tweens.
class SequenceNode final : public TweenNode {
public:
    SequenceNode() { Ease = engine::Ease::Linear; }

    /// Makes the present end the start of the last step, and gives it.
    double BeginStep() { return _stepStart = _loopDuration; }
    double StepStart() const { return _stepStart; }

    /// A null node is ignored; one that loops forever plays once.
    void Insert(double time, std::shared_ptr<TweenNode> node);
    void InsertCall(double time, Tween::Callback callback);
    void ExtendTo(double time);

    bool HasLostTarget() const override;

private:
    struct Part {
        double Start;
        std::shared_ptr<TweenNode> Node;
    };

    void Show(float fraction, const Move& move) override;
    void ShowStart() override;
    void EndParts(bool isNotifying) override;
    void ShowForwards(double time, const Move& move);
    void ShowBackwards(double time, const Move& move);

    /// By start, then in the order of adding. Callbacks may add to it, so it is walked by index.
    std::vector<Part> _parts;
    double _stepStart = 0;
    double _shownTime = 0;
};

} // namespace engine
