/*
 * Shows a pathogen's picture and, once it is eradicated, a cross with a burst of particles. The
 * icons are reused, so `Spawn` clears what the last use left behind, and the caller then sets the
 * picture and its size.
 */
#include "screens/header/HeaderProgressDiseaseItemView.h"

#include <algorithm>

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/RectTransform.h"

namespace game {

void HeaderProgressDiseaseItemView::Load(engine::Fields& fields) {
    fields.Require("PathogenIconRenderer", _pathogenIconRenderer);
    fields.Require("CrossObject", _crossObject);
    fields.Require("ParticlesImpactEffect", _particlesImpactEffect);
    fields.Read("Gap", _gap);
}

void HeaderProgressDiseaseItemView::SetIcon(const engine::Sprite* icon) {
    _pathogenIconRenderer->SetSprite(icon);
}

void HeaderProgressDiseaseItemView::FitShare(float width) {
    const float pictureWidth = _pathogenIconRenderer->RectTransform().Size().x;
    // A share of 60 with a gap of 10 and a picture of 100 gives 0.5. A share smaller than the gap
    // gives 0, not a mirrored picture.
    const float scale = std::clamp((width - _gap) / pictureWidth, 0.0f, 1.0f);
    _pathogenIconRenderer->Object().Transform().SetLocalScale(scale);
}

// The cross object's active flag is the only record of the state; testing it keeps the particles
// from playing again.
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
    // Taken off before the icon is activated, so an old cross doesn't appear with it.
    icon._crossObject->SetActive(false);
    icon.Object().SetActive(true);
    return icon;
}

} // namespace game
