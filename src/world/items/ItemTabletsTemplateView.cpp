#include "world/items/ItemTabletsTemplateView.h"

#include <algorithm>
#include <utility>

#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "engine/container/Container.h"
#include "engine/data/Fields.h"
#include "engine/render/Drawable.h"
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
    if (!_slots.empty() && !_slots.front().Tablet)
        TakeTablets();
    for (const Slot& slot : _slots) {
        slot.Tablet->Transform().SetLocalPosition(slot.Position);
        slot.Tablet->Object().SetActive(true);
    }
}

// Pictures of one order cover each other by the order in which they were made. Each place takes a tablet made after
// those of the places before it, so that one which flies off passes beneath those after it, whichever copies they are.
void ItemTabletsTemplateView::TakeTablets() {
    std::vector<ItemTabletView*> tablets;
    for (std::size_t index = 0; index < _slots.size(); ++index)
        tablets.push_back(&_tabletPool->Take());
    std::ranges::sort(tablets, {}, [](const ItemTabletView* tablet) {
        return tablet->Object().GetComponentInChildren<engine::Drawable>()->Serial();
    });
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        _slots[index].Tablet = tablets[index];
        tablets[index]->Object().SetParent(&Object(), false);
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
