#pragma once

namespace game {

/// A view that the items magnet pulls. The magnet finds its entity by the number they share.
class IItemsMagnetAffectableView {
public:
    virtual int Id() const = 0;

protected:
    ~IItemsMagnetAffectableView() = default;
};

} // namespace game
