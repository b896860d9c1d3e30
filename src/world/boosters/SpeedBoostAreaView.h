#pragma once

#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "world/boosters/BoosterAreaView.h"

namespace game {

struct RoadPointsListData;

/// The booster before a middle gap. While the road keeps it switched on, it lies on the road shortly before the gap.
class SpeedBoostAreaView final : public BoosterAreaView, public engine::FixedTickable {
public:
    BoosterAreaType BoosterType() const override { return BoosterAreaType::RoadSpeedBoostArea; }

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void FixedTick() override;

private:
    engine::Injected<RoadPointsListData> _roadPoints;
    /// The points of the road's main line are relative to it.
    engine::Transform* _firstRoadPart = nullptr;
};

} // namespace game
