/*
 * Reads a mask's size and order range from data, and lists the mask with the renderer while it is
 * enabled, so that `MaskFor` finds no disabled one.
 */
#include "engine/render/SpriteMask.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/Renderer.h"

namespace engine {

void SpriteMask::Load(Fields& fields) {
    fields.Read("Size", _size);
    fields.Read("BackOrder", _backOrder);
    fields.Read("FrontOrder", _frontOrder);
}

void SpriteMask::OnEnable() {
    GetEngine().Renderer().Add(*this);
}

void SpriteMask::OnDisable() {
    GetEngine().Renderer().Remove(*this);
}

} // namespace engine
