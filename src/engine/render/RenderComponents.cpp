/*
 * Gives the component registry the component types that draw or support drawing, as three calls of
 * one variadic template. Nothing else happens here: no component is made and nothing is drawn.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/effects/CameraShaker.h"
#include "engine/render/effects/Light.h"
#include "engine/render/effects/Splatter.h"
#include "engine/render/effects/SpriteEffect.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/render/lines/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/scenery/GradientBand.h"
#include "engine/render/scenery/GroundFill.h"
#include "engine/render/scenery/ParallaxStrip.h"
#include "engine/render/scenery/Scatter.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

// A type takes part by having its header above and its name in one of these lists. The lists
// follow the folders: cameras, sprites, lines, particles and animation first, then effects, then
// scenery.
void AddRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera, SpriteRenderer, SpriteMask, LineRenderer, TrailRenderer, ParticleSystem, Animator>();
    registry.Add<CameraShaker, Light, Splatter, SpriteEffect>();
    registry.Add<GradientBand, GroundFill, ParallaxStrip, Scatter>();
}

} // namespace engine
