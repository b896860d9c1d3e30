#pragma once

#include <vector>

#include "engine/container/Injected.h"
#include "level/pools/PoolTabletsTemplateType.h"
#include "world/View.h"
#include "world/items/ItemTabletView.h"

namespace game {

class CameraFraming;
struct CoreStateData;

/// A formation of tablets, which is placed on the road as a whole. It holds tablets only while it is placed: few
/// formations are on the road at once, so they share one pool.
class ItemTabletsTemplateView final : public View {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void Update() override;

    /// Takes its tablets from their pool and puts each in its place, once the formation has been placed.
    void ResetTablets();
    /// Gives its tablets back and switches it off.
    void Despawn();

    PoolTabletsTemplateType TemplateType = PoolTabletsTemplateType::Any;
    float Size = 0; ///< Its width in world units.
    /// The heights between which it is placed.
    float MinY = 0;
    float MaxY = 0;

private:
    struct Slot {
        engine::Vec2 Position;
        ItemTabletView* Tablet = nullptr; ///< Null while the formation is off the road.
    };

    void TakeTablets();
    bool IsAnyTabletPulled() const;

    std::vector<Slot> _slots;
    engine::Injected<CoreStateData> _coreState;
    engine::Injected<CameraFraming> _framing;
    engine::Injected<ItemTabletView::RoadPool> _tabletPool;
};

} // namespace game
