#include "world/items/ItemTabletsTemplateView.h"

#include "core/state/CoreStateData.h"
#include "engine/base/Log.h"
#include "engine/container/Container.h"
#include "engine/scene/Scene.h"
#include "entities/Contexts.h"
#include "entities/IdHandler.h"
#include "level/camera/CameraFraming.h"
#include "world/items/ItemTabletView.h"

namespace game {

void ItemTabletsTemplateView::Load(engine::Fields& fields) {
    std::vector<engine::Vec2> positions;
    fields.Require("TemplateType", TemplateType);
    fields.Require("Size", Size);
    fields.Require("MinY", MinY);
    fields.Require("MaxY", MaxY);
    fields.Require("Tablet", _tabletTemplate);
    fields.Require("Positions", positions);
    for (const engine::Vec2 position : positions)
        _slots.push_back({position});
}

void ItemTabletsTemplateView::Construct(engine::Container& container) {
    container.Resolve<engine::Log>().Info("ItemTabletsTemplateView->Construct");
    container.Inject(_coreState, _framing);
    for (Slot& slot : _slots)
        Fill(slot, container);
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
    for (const Slot& slot : _slots) {
        slot.Tablet->Transform().SetLocalPosition(slot.Position);
        slot.Tablet->Object().SetActive(true);
    }
}

// The tablets are switched off one by one too, so that none wakes at its old place when the formation is used again.
void ItemTabletsTemplateView::Despawn() {
    for (const Slot& slot : _slots)
        slot.Tablet->Object().SetActive(false);
    Object().SetActive(false);
}

void ItemTabletsTemplateView::Fill(Slot& slot, engine::Container& container) {
    engine::SceneObject& object =
        container.Resolve<engine::Scene>().Instantiate(_tabletTemplate, "Tablet", &Object(), false);
    slot.Tablet = &object.RequireComponent<ItemTabletView>();
    slot.Tablet->SetId(container.Resolve<IdHandler>().GetNext());
    slot.Entity = &container.Resolve<Contexts>().Item().CreateEntity();
    slot.Entity->AddId(slot.Tablet->Id());
    slot.Entity->AddItemView(*slot.Tablet);
    slot.Tablet->RegisterEntity(*slot.Entity);
}

bool ItemTabletsTemplateView::IsAnyTabletPulled() const {
    return std::ranges::any_of(
        _slots, [](const Slot& slot) { return slot.Tablet->IsActive() && slot.Entity->IsItemsMagnetAffected(); });
}

} // namespace game
