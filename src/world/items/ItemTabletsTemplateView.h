#pragma once

#include <vector>

#include "engine/container/Injected.h"
#include "engine/data/DataNode.h"
#include "level/pools/PoolTabletsTemplateType.h"
#include "world/View.h"

namespace game {

class CameraFraming;
class ItemEntity;
class ItemTabletView;
struct CoreStateData;

/// A formation of tablets, which is placed on the road as a whole.
class ItemTabletsTemplateView final : public View {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void Update() override;

    /// Puts every tablet back in its place, once the formation has been placed.
    void ResetTablets();
    void Despawn();

    PoolTabletsTemplateType TemplateType = PoolTabletsTemplateType::Any;
    float Size = 0; ///< Its width in world units.
    /// The heights between which it is placed.
    float MinY = 0;
    float MaxY = 0;

private:
    struct Slot {
        engine::Vec2 Position;
        ItemTabletView* Tablet = nullptr;
        ItemEntity* Entity = nullptr;
    };

    void Fill(Slot& slot, engine::Container& container);
    bool IsAnyTabletPulled() const;

    engine::Template _tabletTemplate;
    std::vector<Slot> _slots;
    engine::Injected<CoreStateData> _coreState;
    engine::Injected<CameraFraming> _framing;
};

} // namespace game
