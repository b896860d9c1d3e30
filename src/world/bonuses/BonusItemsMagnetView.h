#pragma once

#include "world/ViewPool.h"
#include "world/bonuses/BonusView.h"

namespace game {

/// The pickup that starts the items magnet.
class BonusItemsMagnetView final : public BonusView {
public:
    using Pool = ViewPool<BonusItemsMagnetView>;

    game::BonusType BonusType() const override { return game::BonusType::ItemsMagnet; }

    void Impact() override {
        BonusView::Impact();
        Despawn();
    }
};

} // namespace game
