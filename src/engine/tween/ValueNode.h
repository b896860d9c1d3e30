#pragma once

#include "engine/tween/TweenNode.h"

namespace engine {

/// A tween of one value; without a curve, a plain wait.
class ValueNode final : public TweenNode {
public:
    /// Writes the value for a fraction of the time.
    using Curve = std::function<void(float fraction, engine::Ease)>;
    /// Reads the start value and gives the curve that leads on from it.
    using CurveMaker = std::function<Curve()>;

    explicit ValueNode(float duration, CurveMaker makeCurve = {}) : _makeCurve(std::move(makeCurve)) {
        _loopDuration = duration > 0 ? duration : 0;
    }

private:
    void Begin() override {
        if (_makeCurve)
            _curve = _makeCurve();
    }
    void Show(float fraction, const Move&) override { Write(fraction); }
    void ShowStart() override { Write(0); }

    void Write(float fraction) const {
        if (_curve)
            _curve(fraction, Ease);
    }

    CurveMaker _makeCurve;
    Curve _curve;
};

} // namespace engine
