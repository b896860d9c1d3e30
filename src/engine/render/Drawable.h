#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// A component that is drawn, while it is active and enabled, by every camera whose mask has its object's layer.
/// Reads the field "Order". Overrides of `Load`, `OnEnable` and `OnDisable` must call these.
class Drawable : public Component {
public:
    /// Higher orders cover lower ones. Within one order a smaller z covers a larger one, and then a later component
    /// an earlier one.
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }
    std::int64_t Serial() const { return _serial; }
    /// Cameras pass it over, because it lies below a `DrawableOwner`.
    bool IsDrawnByOwner() const { return _isDrawnByOwner; }

    /// May be called several times in a frame, or not at all: it must change nothing.
    virtual void Draw(Painter& painter) = 0;

    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() final { FindOwner(); }

private:
    void FindOwner();

    int _order = 0;
    std::int64_t _serial = 0;
    bool _isDrawnByOwner = false;
};

/// Draws the drawables below it by itself, in an order of its own.
class DrawableOwner : public Drawable {};

} // namespace engine
