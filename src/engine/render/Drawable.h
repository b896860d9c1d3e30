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
    /// While set, cameras pass it over, because something else (a canvas) calls `Draw` in its turn.
    bool IsDrawnByOwner() const { return _isDrawnByOwner; }
    void SetDrawnByOwner(bool isDrawnByOwner) { _isDrawnByOwner = isDrawnByOwner; }

    /// May be called several times in a frame, or not at all: it must change nothing.
    virtual void Draw(Painter& painter) = 0;

    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _order = 0;
    std::int64_t _serial = 0;
    bool _isDrawnByOwner = false;
};

} // namespace engine
