/*
 * Paints a target sprite once more through a filter, with the effect's own colour and the target's
 * alpha multiplied in. OnEnable looks for a target only if loading set none, and without an active
 * one Draw paints nothing.
 */
#include "engine/render/effects/SpriteEffect.h"

#include "engine/data/Fields.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SpriteEffect::Draw(Painter& painter) {
    if (_target == nullptr || !_target->IsActiveAndEnabled())
        return;
    painter.SetFilter(_filter);
    _target->Paint(painter, _color.WithAlpha(_color.A * _alpha * _target->Alpha()));
}

void SpriteEffect::Load(Fields& fields) {
    Drawable::Load(fields);
    fields.Read("Target", _target);
    fields.Read("Filter", _filter);
    fields.Read("Color", _color);
    fields.Read("Alpha", _alpha);
}

void SpriteEffect::OnEnable() {
    if (_target == nullptr)
        _target = Object().GetComponentInParent<SpriteRenderer>();
    // The order is read on enabling, so a later change to the target's order is not followed until
    // then.
    if (_target != nullptr)
        SetSortingOrder(_target->SortingOrder() + 1);
    Drawable::OnEnable();
}

} // namespace engine
