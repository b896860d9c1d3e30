#include "screens/header/HeaderProgressDiseaseItemView.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"

namespace game {

void HeaderProgressDiseaseItemView::Load(engine::Fields& fields) {
    fields.Require("PathogenIconRenderer", _pathogenIconRenderer);
    fields.Require("CrossObject", _crossObject);
    fields.Require("ParticlesImpactEffect", _particlesImpactEffect);
}

void HeaderProgressDiseaseItemView::SetIcon(const engine::Sprite* icon) {
    _pathogenIconRenderer->SetSprite(icon);
}

void HeaderProgressDiseaseItemView::ActivateCross() {
    if (IsCrossActivated())
        return;
    _crossObject->SetActive(true);
    _particlesImpactEffect->Play();
}

bool HeaderProgressDiseaseItemView::IsCrossActivated() const {
    return _crossObject->IsActive();
}

HeaderProgressDiseaseItemView& HeaderProgressDiseaseItemView::Pool::Spawn(engine::SceneObject& parent) {
    HeaderProgressDiseaseItemView& icon = Take();
    icon.Object().SetParent(&parent, false);
    icon.Transform().SetLocalScale(1);
    icon._crossObject->SetActive(false);
    icon.Object().SetActive(true);
    return icon;
}

} // namespace game
