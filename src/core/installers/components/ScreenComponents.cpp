/*
 * Registers the components that screens share: the sprites container, the getters for sizes and
 * positions, and the views from the appear folder. It runs straight through without conditions, so
 * one call adds the whole set.
 */
#include "core/installers/components/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/SpritesContainerView.h"
#include "screens/appear/LayoutRebuilerView.h"
#include "screens/appear/OnEnableCanvasGroupAlphaView.h"
#include "screens/appear/OnEnableInappView.h"
#include "screens/appear/OnEnableParticlesPlayView.h"
#include "screens/appear/OnEnableRectTransformMoverView.h"
#include "screens/appear/OnEnableScalerView.h"
#include "screens/appear/OnEnableSoundView.h"
#include "screens/appear/OnEnableStampView.h"
#include "screens/getters/AnchoredPositionGetter.h"
#include "screens/getters/RectTransformToWorldProvider.h"
#include "screens/getters/UISizeGetter.h"

namespace game {

void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    registry.Add<SpritesContainerView>();
    registry.Add<UISizeGetter, AnchoredPositionGetter, RectTransformToWorldProvider>();
    // LayoutRebuilerView is listed with the OnEnable views because it comes from the same folder,
    // though its name lacks their prefix.
    registry
        .Add<OnEnableCanvasGroupAlphaView, OnEnableInappView, OnEnableParticlesPlayView, OnEnableRectTransformMoverView,
             OnEnableScalerView, OnEnableSoundView, OnEnableStampView, LayoutRebuilerView>();
}

} // namespace game
