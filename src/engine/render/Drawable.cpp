/*
 * Registers drawables with the renderer while they are enabled, and gives them their serial on
 * loading.
 */
#include "engine/render/Drawable.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Drawable::Load(Fields& fields) {
    fields.Read("Order", _order);
    _serial = GetEngine().Renderer().NextSerial();
    FindOwner();
}

void Drawable::FindOwner() {
    // The search starts at the parent, so a `DrawableOwner` does not count as its own owner.
    _isDrawnByOwner = Object().Parent() && Object().Parent()->GetComponentInParent<DrawableOwner>();
}

void Drawable::OnEnable() {
    GetEngine().Renderer().Add(*this);
}

void Drawable::OnDisable() {
    GetEngine().Renderer().Remove(*this);
}

} // namespace engine
