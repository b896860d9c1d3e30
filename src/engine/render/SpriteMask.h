#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A rectangle around its object, outside which the masked sprites of a range of sorting orders are cut off.
class SpriteMask final : public Component {
public:
    /// The range starts at the back order and ends before the front order.
    void SetBackSortingOrder(int order) { _backOrder = order; }
    void SetFrontSortingOrder(int order) { _frontOrder = order; }
    bool AppliesTo(int order) const { return order >= _backOrder && order < _frontOrder; }
    Rect LocalRect() const { return {-_size / 2.0f, _size}; }

    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _size{1};
    int _backOrder = 0;
    int _frontOrder = 1;
};

} // namespace engine
