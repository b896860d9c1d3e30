#include "world/items/ItemTabletsTemplateView.h"

#include <algorithm>
#include <utility>

#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "engine/container/Container.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "level/camera/CameraFraming.h"

namespace game {

void ItemTabletsTemplateView::Load(engine::Fields& fields) {
    std::vector<engine::Vec2> positions;
    fields.Require("TemplateType", TemplateType);
    fields.Require("Size", Size);
    fields.Require("MinY", MinY);
    fields.Require("MaxY", MaxY);
    fields.Require("Positions", positions);
    for (const engine::Vec2 position : positions)
        _slots.push_back({position});
}

void ItemTabletsTemplateView::Construct(engine::Container& container) {
    container.Resolve<engine::Log>().Info("ItemTabletsTemplateView->Construct");
    container.Inject(_coreState, _framing, _tabletPool);
}

void ItemTabletsTemplateView::OnEnable() {
    View::OnEnable();
    if (_coreState->StateType != CoreStateType::Play)
        Despawn();
}

void ItemTabletsTemplateView::Update() {
    const bool isLeftBehind = Transform().Position().x + Size < _framing->LeftLimitX();
    if (_coreState->StateType == CoreStateType::Play && isLeftBehind && !IsAnyTabletPulled())
        Despawn();
}

void ItemTabletsTemplateView::ResetTablets() {
    for (Slot& slot : _slots) {
        if (!slot.Tablet) {
            slot.Tablet = &_tabletPool->Take();
            slot.Tablet->Object().SetParent(&Object(), false);
        }
        slot.Tablet->Transform().SetLocalPosition(slot.Position);
        slot.Tablet->Object().SetActive(true);
    }
}

// The pool switches each tablet off as it takes it back, and one that flies to its counter is counted then.
void ItemTabletsTemplateView::Despawn() {
    for (Slot& slot : _slots) {
        if (slot.Tablet)
            _tabletPool->Despawn(*std::exchange(slot.Tablet, nullptr));
    }
    Object().SetActive(false);
}

bool ItemTabletsTemplateView::IsAnyTabletPulled() const {
    return std::ranges::any_of(
        _slots, [](const Slot& slot) { return slot.Tablet && slot.Tablet->IsActive() && slot.Tablet->IsPulled(); });
}

} // namespace game
